// Numbers with an unknown position ('?' or the square) where something
// readable stands: every decoding entry reads the other parts, leaves the
// items of that part unknown and lists the position where it lists them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compute/EntryTable.h"
#include "engine/DecoderRegistry.h"

namespace zarn {
namespace {

const std::string kData = std::string(ZARN_SOURCE_DIR) + "/data";

struct Case {
  const char* entry;
  std::string number;
  unsigned unknownItems;
  // What is still read (empty or 0 where it is unknown or not told).
  std::string lastNameCode;
  std::vector<std::string> firstNames;
  std::vector<std::string> middle;  // middle initials or middle names
  std::string birthYear;
  int birthMonth;
  int birthDay;
  char sex;
  std::string letters;
  std::string other;  // year of issue or Social Security number
  // The positions listed as unknown, with their meaning.
  std::vector<std::pair<int, std::string>> unknown;
};

TEST(UnknownPositions, TheOtherPartsAreStillRead) {
  const std::vector<Case> cases = {
      {"Florida",
       "S530-475-6?-255",
       kDecodedBirthYear,
       "S530",
       {"JEAN", "JOHN"},
       {"P", "Q"},
       "",
       7,
       15,
       'M',
       "",
       "",
       {{9, "birth year"}, {13, "overflow digit"}}},
      {"Florida",
       "?530-4?5-60-255",
       kDecodedLastNameCode | kDecodedFirstNames | kDecodedMiddleInitials,
       "",
       {},
       {},
       "60",
       7,
       15,
       'M',
       "",
       "",
       {{1, "last-name code"}, {6, "first name and middle initial"}, {13, "overflow digit"}}},
      {"Wisconsin",
       "S530-4756-02?5",
       kDecodedBirthMonth | kDecodedBirthDay | kDecodedSex,
       "S530",
       {"JEAN", "JOHN"},
       {"P", "Q"},
       "60",
       0,
       0,
       0,
       "",
       "",
       {{11, "birth date and sex"}, {13, "tie-breaker"}, {14, "check digit"}}},
      {"Illinois",
       "S53\xFE-4756-0201",
       kDecodedLastNameCode,
       "",
       {"JEAN", "JOHN"},
       {"P", "Q"},
       "60",
       7,
       15,
       'M',
       "",
       "",
       {{4, "last-name code"}, {13, "tie-breaker"}, {14, "check digit"}}},
      // Maryland and Michigan: an unknown middle-name number leaves every name
      // of the first-name number.
      {"Maryland", "S-530-429-88?-559", kDecodedMiddleNames, "S530", {"JOHN*"}, {}, "", 7, 15, 0, "", "", {}},
      {"Michigan",
       "S-530-4?9-887-559",
       kDecodedFirstNames,
       "S530",
       {},
       {"WILLIAM*"},
       "",
       7,
       15,
       0,
       "",
       "",
       {}},
      {"Minnesota",
       "S-530-429-000-?59",
       kDecodedBirthMonth | kDecodedBirthDay,
       "S530",
       {"JOHN", "JOHN[^A-Z]*"},
       {},
       "",
       0,
       0,
       0,
       "",
       "",
       {}},
      // New Hampshire keeps the square in the place of an unknown letter.
      {"New Hampshire",
       "07S?J6015?",
       0,
       "",
       {},
       {},
       "60",
       7,
       15,
       0,
       "S\xFEJ",
       "",
       {{4, "last letter of the last name"}, {10, "tie-break"}}},
      {"New Hampshire",
       "?7SHJ60153",
       kDecodedBirthMonth,
       "",
       {},
       {},
       "60",
       0,
       15,
       0,
       "SHJ",
       "",
       {{1, "birth month"}, {10, "tie-break"}}},
      {"New Hampshire",
       "07SHJ?015",
       kDecodedBirthYear,
       "",
       {},
       {},
       "",
       7,
       15,
       0,
       "SHJ",
       "",
       {{6, "birth year"}, {10, "tie-break"}}},
      {"Washington",
       "JONESRT3?0K?",
       kDecodedBirthYear | kDecodedBirthDay,
       "",
       {},
       {},
       "",
       5,
       0,
       0,
       "",
       "",
       {{9, "birth year"}, {10, "check digit"}, {12, "birth day"}}},
      {"Washington",
       "JONESRT330?S",
       kDecodedBirthMonth,
       "",
       {},
       {},
       "67",
       0,
       10,
       0,
       "",
       "",
       {{10, "check digit"}, {11, "birth month"}}},
      {"Colorado", "?123456", kDecodedYearOfIssue, "", {}, {}, "", 0, 0, 0, "", "", {}},
      {"Nevada", "30691?578155", kDecodedSocialSecurityNumber, "", {}, {}, "55", 0, 0, 0, "", "", {}},
      {"Nevada", "3069135781?5", kDecodedBirthYear, "", {}, {}, "", 0, 0, 0, "", "234-56-7890", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.entry) + " " + c.number);
    const std::unique_ptr<LicenceDecoder> decoder = MakeDecoder(*FindEntry(c.entry), kData);
    ASSERT_EQ(decoder->Open(), "");
    const DecodedLicence d = decoder->Decode(c.number);
    ASSERT_TRUE(d.Ok()) << d.reason;
    EXPECT_TRUE(d.readInPart);
    EXPECT_FALSE(d.Complete());
    EXPECT_EQ(d.unknownItems, c.unknownItems);
    EXPECT_EQ(d.lastNameCode, c.lastNameCode);
    EXPECT_EQ(d.firstNames, c.firstNames);
    EXPECT_EQ((d.parts & kDecodedMiddleNames) != 0 ? d.middleNames : d.middleInitials, c.middle);
    EXPECT_EQ(d.birthYear, c.birthYear);
    EXPECT_EQ(d.birthMonth, c.birthMonth);
    EXPECT_EQ(d.birthDay, c.birthDay);
    EXPECT_EQ(d.sex, c.sex);
    EXPECT_EQ(d.letters, c.letters);
    EXPECT_EQ(d.yearOfIssue + d.socialSecurityNumber, c.other);
    std::vector<std::pair<int, std::string>> unknown;
    for (const UnknownPosition& u : d.unknown) unknown.emplace_back(u.position, u.meaning);
    EXPECT_EQ(unknown, c.unknown);
  }
}

TEST(UnknownPositions, WhatIsKnownIsStillChecked) {
  // An unknown position does not hide a fault in the positions around it.
  struct Refusal {
    const char* entry;
    const char* number;
    const char* reason;
  };
  const Refusal cases[] = {
      {"Florida", "S580-475-6?-255",
       "the last-name code S580 has the digit 8, and a sound code has only the digits 0 to 6"},
      {"Florida", "S530-4?5-60-472", "no date of birth has the day code 472"},
      {"Maryland", "S-530-?29-887-000", "no date of birth has the month-and-day code 000"},
      {"Maryland", "S-530-001-88?-559", "the first-name number 001 is none of the name list's (027 to 999)"},
      {"New Hampshire", "13SHJ6?153", "positions 1 and 2 are the month of birth, and 13 is no month"},
      {"New Hampshire", "??SHJ60323", "positions 8 and 9 are the day of birth, and no month has a day 32"},
      {"New Hampshire", "04SHJ?0313", "positions 8 and 9 are the day of birth, and April has no day 31"},
      {"Washington", "JONESRT3?0KI",
       "positions 11 and 12 are no month code and day code (the screen shows INVALID)"},
      {"Nevada", "99691?578155", "a Nevada number has 12 digits and nothing else (BAD LIC #)"},
      {"Nevada", "30691?57815", "a Nevada number has 12 digits and nothing else (BAD LIC #)"},
      {"Colorado", "?1$", "position 3 is '$', where a letter or digit belongs"},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(std::string(c.entry) + " " + c.number);
    const std::unique_ptr<LicenceDecoder> decoder = MakeDecoder(*FindEntry(c.entry), kData);
    ASSERT_EQ(decoder->Open(), "");
    const DecodedLicence d = decoder->Decode(c.number);
    EXPECT_EQ(d.reason, c.reason);
  }
}

}  // namespace
}  // namespace zarn
