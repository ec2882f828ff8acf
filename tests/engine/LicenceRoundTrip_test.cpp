// Round trips on random people for every entry whose numbers decode: the
// number the entry's screen computes from a person, read back by the
// entry's decoder, gives the person's date of birth (as far as the number
// holds it), sex, letters and a list of candidates that holds the person's
// first name (and middle name or initial).
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "calculators/BirthDays.h"
#include "calculators/SoundexCode.h"
#include "compute/EntryTable.h"
#include "engine/DecoderRegistry.h"
#include "engine/EntryScreen.h"

namespace zarn {
namespace {

const std::string kData = std::string(ZARN_SOURCE_DIR) + "/data";
constexpr int kPeople = 400;

// Names with codes of their own in one table or the other, names whose
// beginnings the name list holds, and ordinary names.
const std::vector<std::string> kFirstNames = {
    "JOHN",   "MARY",   "JAMES",   "JANE",   "ALBERT",    "AUTHUR",   "ARTHUR",  "ELIZABETH", "ELLEN",
    "EDWARD", "EDNA",   "ED",      "HENRY",  "JOSEPH",    "MARGARET", "ROBERT",  "ROBIN",     "WILLIAM",
    "WILMA",  "WALTER", "JILL",    "LINDA",  "LOUISE",    "AARON",    "BENNETT", "JOHNNY",    "MARYANN",
    "JO",     "KEVIN",  "QUINN",   "XAVIER", "YVONNE",    "ZELDA",    "UMA",     "IVAN",      "OSCAR",
    "NANCY",  "VICTOR", "THELMA",  "RUTH",   "PAUL",      "GRACE",    "FRANK",   "DOROTHY",   "CHARLES",
    "BETTY",  "HAZEL",  "MILDRED", "MELVIN", "CATHERINE",
};

struct Person {
  std::string last;
  std::string first;
  std::string middle;  // a whole middle name, or empty
  int year = 0;        // two digits
  int month = 1;
  int day = 1;
  char sex = 'M';

  std::string Year() const {
    return std::string(1, static_cast<char>('0' + year / 10)) + char('0' + year % 10);
  }
  std::string Date() const {
    const auto two = [](int n) {
      return std::string(1, static_cast<char>('0' + n / 10)) + char('0' + n % 10);
    };
    return two(month) + "/" + two(day) + "/" + Year();
  }
};

class People {
 public:
  explicit People(unsigned seed) : random_(seed) {}

  Person Next() {
    Person p;
    p.last = Pick() < 3 ? Letters(1 + Below(3)) : Letters(2 + Below(10));
    p.first = Below(4) == 0 ? Letters(1 + Below(8)) : kFirstNames[Below(kFirstNames.size())];
    const int middle = Below(3);
    p.middle = middle == 0   ? std::string()
               : middle == 1 ? Letters(1 + Below(7))
                             : kFirstNames[Below(kFirstNames.size())];
    p.year = Below(100);
    p.month = 1 + Below(12);
    p.day = 1 + Below(static_cast<std::size_t>(DaysInMonth(p.month)));
    p.sex = Below(2) == 0 ? 'M' : 'F';
    return p;
  }

  int Below(std::size_t n) {
    return static_cast<int>(std::uniform_int_distribution<std::size_t>(0, n - 1)(random_));
  }

 private:
  int Pick() { return Below(10); }
  std::string Letters(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += static_cast<char>('A' + Below(26));
    return text;
  }
  std::mt19937 random_;
};

// A candidate holds a name when it is the name, or a beginning ("JIL*")
// that the name begins with.
bool Holds(const std::vector<std::string>& candidates, const std::string& name) {
  for (const std::string& c : candidates) {
    if (c == name) return true;
    if (!c.empty() && c.back() == '*' && name.compare(0, c.size() - 1, c, 0, c.size() - 1) == 0) return true;
  }
  return false;
}

// The screen of an entry computing from named fields, and its decoder.
class RoundTrip {
 public:
  explicit RoundTrip(const char* entry)
      : entry_(*FindEntry(entry)), screen_(entry_, kData), decoder_(MakeDecoder(entry_, kData)) {
    EXPECT_TRUE(screen_.Opened());
    EXPECT_EQ(decoder_->Open(), "");
  }

  // The number the screen computes from the fields, Enter where it starts
  // (or in `enter`).
  std::string Compute(const std::vector<std::pair<const char*, std::string>>& fields,
                      const char* enter = nullptr) {
    std::vector<FieldInput> inputs;
    for (const auto& [name, text] : fields) {
      const ScreenField* field = screen_.FindField(name);
      EXPECT_NE(field, nullptr) << name;
      inputs.push_back({field->index, text});
    }
    const int at = enter == nullptr ? screen_.DefaultEnterField() : screen_.FindField(enter)->index;
    const RunOutcome outcome = screen_.Run(inputs, at);
    EXPECT_FALSE(outcome.marker || outcome.bell);
    return screen_.Form().Text(screen_.FindField("license-number")->index);
  }

  DecodedLicence Decode(const std::string& number) { return decoder_->Decode(number); }

 private:
  Entry entry_;
  EntryScreen screen_;
  std::unique_ptr<LicenceDecoder> decoder_;
};

TEST(LicenceRoundTrip, FloridaWisconsinIllinois) {
  for (const char* entry : {"Florida", "Wisconsin", "Illinois"}) {
    RoundTrip trip(entry);
    People people(1);
    for (int i = 0; i < kPeople; ++i) {
      const Person p = people.Next();
      const std::string initial = p.middle.substr(0, 1);
      const std::string number = trip.Compute({{"last-name", p.last},
                                               {"first-name", p.first},
                                               {"middle-initial", initial},
                                               {"date-of-birth", p.Date()},
                                               {"sex", std::string(1, p.sex)}});
      SCOPED_TRACE(std::string(entry) + " " + p.last + ", " + p.first + " " + initial + ", " + p.Date() +
                   " " + p.sex + ": " + number);
      const DecodedLicence d = trip.Decode(number);
      ASSERT_TRUE(d.Ok()) << d.reason;
      EXPECT_EQ(d.lastNameCode, SoundexCode(p.last));
      EXPECT_TRUE(Holds(d.firstNames, p.first));
      if (initial.empty()) {
        EXPECT_TRUE(d.middleInitials.empty());
      } else {
        EXPECT_TRUE(Holds(d.middleInitials, initial));
      }
      EXPECT_EQ(d.birthYear, p.Year());
      EXPECT_EQ(d.birthMonth, p.month);
      EXPECT_EQ(d.birthDay, p.day);
      EXPECT_EQ(d.sex, p.sex);
    }
  }
}

TEST(LicenceRoundTrip, MarylandMichiganMinnesota) {
  for (const char* entry : {"Maryland", "Michigan", "Minnesota"}) {
    RoundTrip trip(entry);
    People people(2);
    for (int i = 0; i < kPeople; ++i) {
      const Person p = people.Next();
      const std::string number = trip.Compute({{"last-name", p.last},
                                               {"first-name", p.first},
                                               {"middle-name", p.middle},
                                               {"date-of-birth", p.Date()}});
      SCOPED_TRACE(std::string(entry) + " " + p.last + ", " + p.first + " " + p.middle + ", " + p.Date() +
                   ": " + number);
      const DecodedLicence d = trip.Decode(number);
      ASSERT_TRUE(d.Ok()) << d.reason;
      EXPECT_EQ(d.lastNameCode, SoundexCode(p.last));
      EXPECT_TRUE(Holds(d.firstNames, p.first));
      if (p.middle.empty()) {
        EXPECT_TRUE(d.middleNames.empty());
      } else {
        EXPECT_TRUE(Holds(d.middleNames, p.middle));
      }
      EXPECT_EQ(d.birthMonth, p.month);
      EXPECT_EQ(d.birthDay, p.day);
    }
  }
}

TEST(LicenceRoundTrip, NewHampshire) {
  RoundTrip trip("New Hampshire");
  People people(3);
  for (int i = 0; i < kPeople; ++i) {
    const Person p = people.Next();
    const std::string number =
        trip.Compute({{"last-name", p.last}, {"first-name", p.first}, {"date-of-birth", p.Date()}});
    SCOPED_TRACE(p.last + ", " + p.first + ", " + p.Date() + ": " + number);
    const DecodedLicence d = trip.Decode(number);
    ASSERT_TRUE(d.Ok()) << d.reason;
    EXPECT_EQ(d.letters, p.last.substr(0, 1) + p.last.substr(p.last.size() - 1) + p.first.substr(0, 1));
    EXPECT_EQ(d.birthYear, p.Year());
    EXPECT_EQ(d.birthMonth, p.month);
    EXPECT_EQ(d.birthDay, p.day);
  }
}

TEST(LicenceRoundTrip, Washington) {
  RoundTrip trip("Washington");
  People people(4);
  for (int i = 0; i < kPeople; ++i) {
    const Person p = people.Next();
    const std::string number = trip.Compute({{"last-name", p.last},
                                             {"first-initial", p.first.substr(0, 1)},
                                             {"middle-initial", p.middle.substr(0, 1)},
                                             {"date-of-birth", p.Date()}});
    SCOPED_TRACE(p.last + ", " + p.first + " " + p.middle + ", " + p.Date() + ": " + number);
    const DecodedLicence d = trip.Decode(number);
    ASSERT_TRUE(d.Ok()) << d.reason;
    EXPECT_EQ(d.birthYear, p.Year());
    EXPECT_EQ(d.birthMonth, p.month);
    EXPECT_EQ(d.birthDay, p.day);
  }
}

TEST(LicenceRoundTrip, Nevada) {
  RoundTrip trip("Nevada");
  People people(5);
  for (int i = 0; i < kPeople; ++i) {
    // Areas 646 to 699 and above 728 are refused.
    int area = people.Below(646);
    if (people.Below(2) == 0) area = 700 + people.Below(29);
    const auto digits = [&](int count) {
      std::string text;
      for (int k = 0; k < count; ++k) text += static_cast<char>('0' + people.Below(10));
      return text;
    };
    const std::string ssn = std::string(1, char('0' + area / 100)) + char('0' + area / 10 % 10) +
                            char('0' + area % 10) + "-" + digits(2) + "-" + digits(4);
    // Every year, 50 among them, decodes back.
    const int year = people.Below(100);
    const std::string yearText = "19" + std::string(1, char('0' + year / 10)) + char('0' + year % 10);
    const std::string number = trip.Compute({{"social-security-number", ssn}, {"year-of-birth", yearText}});
    SCOPED_TRACE(ssn + " " + yearText + ": " + number);
    const DecodedLicence d = trip.Decode(number);
    ASSERT_TRUE(d.Ok()) << d.reason;
    EXPECT_EQ(d.socialSecurityNumber, ssn);
    EXPECT_EQ(d.birthYear, yearText.substr(2));
  }
}

TEST(LicenceRoundTrip, Colorado) {
  RoundTrip trip("Colorado");
  for (int year = 1981; year <= 1994; ++year) {
    const std::string number = trip.Compute({{"year-of-issue", std::to_string(year)}}, "year-of-issue");
    SCOPED_TRACE(number);
    const DecodedLicence d = trip.Decode(number);
    ASSERT_TRUE(d.Ok()) << d.reason;
    EXPECT_EQ(d.yearOfIssue, std::to_string(year));
  }
}

}  // namespace
}  // namespace zarn
