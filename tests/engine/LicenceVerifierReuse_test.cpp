// One Verification filled in place for person after person, as the batch
// does, gives for each what a fresh Verify gives: nothing of an earlier
// person's comparison (extra positions, parts, a reason, a match) stays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compute/EntryTable.h"
#include "engine/LicenceVerifier.h"

namespace zarn {
namespace {

const std::string kData = std::string(ZARN_SOURCE_DIR) + "/data";

struct Case {
  const char* last;
  const char* first;
  const char* middle;
  const char* birth;
  const char* sex;
  const char* number;
};

// Florida people and numbers that give each kind of result: a match, a
// number with positions after its last part, one that ends early, one with
// an unknown position, one that differs, and fields that give no number.
const Case kCases[] = {
    {"SMITH", "JOHN", "A", "01/15/60", "MALE", "S530-461-60-015"},
    {"SMITH", "JOHN", "A", "01/15/60", "MALE", "S530-461-60-0159999"},
    {"JONES", "MARY", "", "12/31/99", "FEMALE", "J520"},
    {"JONES", "MARY", "", "12/31/99", "FEMALE", "J520-5?0-99-97?"},
    {"BROWN", "ALBERT", "Z", "07/04/76", "MALE", "X999-999-99-999-9"},
    {"", "", "", "", "", "S530-461-60-015"},
    {"GARCIA", "", "", "02/29/00", "FEMALE", "G620-000-00-000-0"},
    {"JONES", "MARY", "", "12/31/99", "FEMALE", "J520-580-99-971-0"},
};

std::vector<FieldInput> Person(const LicenceVerifier& verifier, const Case& c) {
  std::vector<FieldInput> person;
  const std::pair<const char*, const char*> fields[] = {{"last-name", c.last},
                                                        {"first-name", c.first},
                                                        {"middle-initial", c.middle},
                                                        {"date-of-birth", c.birth},
                                                        {"sex", c.sex}};
  for (const auto& [name, text] : fields) {
    const ScreenField* field = verifier.Screen().FindField(name);
    EXPECT_NE(field, nullptr) << name;
    if (field != nullptr) person.push_back({field->index, text});
  }
  return person;
}

void ExpectSame(const Verification& got, const Verification& want) {
  EXPECT_EQ(got.computed, want.computed);
  EXPECT_EQ(got.reason, want.reason);
  EXPECT_EQ(got.match, want.match);
  EXPECT_EQ(got.fileError, want.fileError);
  ASSERT_EQ(got.parts.size(), want.parts.size());
  for (std::size_t i = 0; i < got.parts.size(); ++i) {
    EXPECT_EQ(got.parts[i].part, want.parts[i].part) << i;
    EXPECT_EQ(got.parts[i].given, want.parts[i].given) << i;
    EXPECT_EQ(got.parts[i].computed, want.parts[i].computed) << i;
    EXPECT_EQ(got.parts[i].result, want.parts[i].result) << i;
  }
}

TEST(LicenceVerifierReuse, OneVerificationInPlaceGivesWhatEachFreshOneGives) {
  const Entry entry = *FindEntry("Florida");
  LicenceVerifier fresh(entry, kData);
  LicenceVerifier reused(entry, kData);
  ASSERT_TRUE(fresh.Screen().Opened());
  std::vector<Verification> want;
  for (const Case& c : kCases) want.push_back(fresh.Verify(Person(fresh, c), c.number));
  // The cases give every kind of result, or the test shows nothing.
  EXPECT_TRUE(want[0].match);
  EXPECT_EQ(want[1].parts.back().part, "extra positions");
  EXPECT_FALSE(want[2].match);
  EXPECT_FALSE(want[5].reason.empty());
  EXPECT_FALSE(want[6].reason.empty());
  EXPECT_TRUE(want[7].match);

  // Forwards, then backwards, then each after every other, into one.
  std::vector<std::size_t> order;
  const std::size_t n = std::size(kCases);
  for (std::size_t i = 0; i < n; ++i) order.push_back(i);
  for (std::size_t i = n; i-- > 0;) order.push_back(i);
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t k = 0; k < n; ++k) order.insert(order.end(), {i, k});
  }
  Verification verification;
  for (const std::size_t i : order) {
    SCOPED_TRACE(kCases[i].number);
    const std::vector<FieldInput> person = Person(reused, kCases[i]);
    std::vector<FieldText> texts;
    for (const FieldInput& input : person) texts.push_back({input.index, input.text});
    reused.Verify(texts, kCases[i].number, verification);
    ExpectSame(verification, want[i]);
  }
}

}  // namespace
}  // namespace zarn
