// One DecodedLicence filled in place for number after number, as the batch
// does, gives for each what a fresh Decode gives: nothing of an earlier
// number's reading (candidates, unknown positions, a reason, a date) stays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compute/EntryTable.h"
#include "engine/DecoderRegistry.h"

namespace zarn {
namespace {

const std::string kData = std::string(ZARN_SOURCE_DIR) + "/data";

void ExpectSame(const DecodedLicence& got, const DecodedLicence& want) {
  EXPECT_EQ(got.reason, want.reason);
  EXPECT_EQ(got.fileError, want.fileError);
  EXPECT_EQ(got.parts, want.parts);
  EXPECT_EQ(got.lastNameCode, want.lastNameCode);
  EXPECT_EQ(got.firstNames, want.firstNames);
  EXPECT_EQ(got.middleInitials, want.middleInitials);
  EXPECT_EQ(got.middleNames, want.middleNames);
  EXPECT_EQ(got.birthYear, want.birthYear);
  EXPECT_EQ(got.birthMonth, want.birthMonth);
  EXPECT_EQ(got.birthDay, want.birthDay);
  EXPECT_EQ(got.sex, want.sex);
  EXPECT_EQ(got.letters, want.letters);
  ASSERT_EQ(got.unknown.size(), want.unknown.size());
  for (std::size_t i = 0; i < got.unknown.size(); ++i) {
    EXPECT_EQ(got.unknown[i].position, want.unknown[i].position) << i;
    EXPECT_EQ(got.unknown[i].meaning, want.unknown[i].meaning) << i;
    EXPECT_EQ(got.unknown[i].text, want.unknown[i].text) << i;
  }
  EXPECT_EQ(got.yearOfIssue, want.yearOfIssue);
  EXPECT_EQ(got.socialSecurityNumber, want.socialSecurityNumber);
  EXPECT_EQ(got.readInPart, want.readInPart);
  EXPECT_EQ(got.unknownItems, want.unknownItems);
}

struct Case {
  const char* entry;
  std::vector<std::string> numbers;  // read, read in part, and not read, mixed
};

TEST(DecodeInto, OneResultInPlaceGivesWhatEachFreshDecodeGives) {
  const Case cases[] = {
      {"Florida",
       {"S530-461-60-015", "S530-461-60-015-3", "S53?-461-60-015", "S530-4?1-60-0?5", "S530",
        "X999-999-99-999", "J520-580-99-971", "S530-461-60-9?9", "5530-461-60-015"}},
      {"Wisconsin",
       {"S530-4616-0015-12", "S530-4616-0015-??", "S530-4616-0015", "S530-4616-00?5", "S5304616"}},
      {"Maryland",
       {"M-635-398-189-825", "G-620-041-367-557", "M-635-398-189-999", "M-635-3?8-189-825", "M-635-398-189",
        "G-620-041-000-557", "M-63?-398-1?9-82?"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    const Entry entry = *FindEntry(c.entry);
    const std::unique_ptr<LicenceDecoder> fresh = MakeDecoder(entry, kData);
    const std::unique_ptr<LicenceDecoder> reused = MakeDecoder(entry, kData);
    ASSERT_EQ(fresh->Open(), "");
    ASSERT_EQ(reused->Open(), "");
    std::vector<DecodedLicence> want;
    bool read = false;
    bool inPart = false;
    bool refused = false;
    for (const std::string& number : c.numbers) {
      want.push_back(fresh->Decode(number));
      read = read || want.back().Complete();
      inPart = inPart || (want.back().Ok() && want.back().readInPart);
      refused = refused || !want.back().Ok();
    }
    // The numbers give every kind of result, or the test shows nothing.
    EXPECT_TRUE(read && inPart && refused);

    // Each number after every other, into one result.
    DecodedLicence decoded;
    for (std::size_t i = 0; i < c.numbers.size(); ++i) {
      for (std::size_t k = 0; k < c.numbers.size(); ++k) {
        for (const std::size_t n : {i, k}) {
          SCOPED_TRACE(c.numbers[n]);
          reused->DecodeInto(c.numbers[n], decoded);
          ExpectSame(decoded, want[n]);
        }
      }
    }
  }
}

}  // namespace
}  // namespace zarn
