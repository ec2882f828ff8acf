// New Hampshire numbers of the name-based layout read back.
#include "calculators/NewHampshireDecoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarn {
namespace {

const std::string kSquare(1, static_cast<char>(254));

TEST(NewHampshireDecoder, ReadsTheMonthLettersYearDayAndTieBreak) {
  struct Case {
    std::string number;
    std::string letters;
    std::string year;
    int month;
    int day;
    std::string tieBreak;
  };
  const std::vector<Case> cases = {
      {"07SHJ6015" + kSquare, "SHJ", "60", 7, 15, ""},  // SMITH, JOHN, 07/15/60
      {"07OOJ6015" + kSquare, "OOJ", "60", 7, 15, ""},  // O, JOHN
      {"07shj60153", "SHJ", "60", 7, 15, "3"},
      {"07 SHJ 60 15", "SHJ", "60", 7, 15, ""},
      {"12ZZA0031?", "ZZA", "00", 12, 31, ""},
      {"02ABC0029", "ABC", "00", 2, 29, ""},
      // 29 February in any year, as the calculator takes it (O'NEIL, MARY, 02/29/01).
      {"02OLM0129" + kSquare, "OLM", "01", 2, 29, ""},
      {"02ABC6129", "ABC", "61", 2, 29, ""},
  };
  NewHampshireDecoder decoder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    const DecodedLicence d = decoder.Decode(c.number);
    ASSERT_TRUE(d.Ok()) << d.reason;
    EXPECT_EQ(d.letters, c.letters);
    EXPECT_EQ(d.birthYear, c.year);
    EXPECT_EQ(d.birthMonth, c.month);
    EXPECT_EQ(d.birthDay, c.day);
    ASSERT_EQ(d.unknown.size(), 1u);
    EXPECT_EQ(d.unknown[0].position, 10);
    EXPECT_EQ(d.unknown[0].meaning, "tie-break");
    EXPECT_EQ(d.unknown[0].text, c.tieBreak);
  }
}

TEST(NewHampshireDecoder, GivesTheReasonOfANumberThatDoesNotFit) {
  struct Case {
    const char* number;
    const char* reason;
  };
  const Case cases[] = {
      {"07SHJ601",
       "a New Hampshire number has 10 letters and digits (2 digits, 3 letters and 5 digits), not 8"},
      {"07SHJ601512",
       "a New Hampshire number has 10 letters and digits (2 digits, 3 letters and 5 digits), not 11"},
      {"NHL12345678",
       "a New Hampshire number has 10 letters and digits (2 digits, 3 letters and 5 digits), not 11"},
      {"7SSHJ60150", "position 2 is 'S', where a digit belongs"},
      {"07S1J60150", "position 4 is '1', where a letter belongs"},
      {"07SHJ6015X", "position 10 is 'X', where a digit belongs"},
      {"13SHJ60150", "positions 1 and 2 are the month of birth, and 13 is no month"},
      {"00SHJ60150", "positions 1 and 2 are the month of birth, and 00 is no month"},
      {"04SHJ60310", "positions 8 and 9 are the day of birth, and April has no day 31"},
      {"02SHJ61300", "positions 8 and 9 are the day of birth, and February has no day 30"},
      {"02SHJ61000", "positions 8 and 9 are the day of birth, and February has no day 00"},
  };
  NewHampshireDecoder decoder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    const DecodedLicence d = decoder.Decode(c.number);
    EXPECT_FALSE(d.Ok());
    EXPECT_EQ(d.reason, c.reason);
  }
}

}  // namespace
}  // namespace zarn
