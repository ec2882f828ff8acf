/*
 * Checks the Nevada calculator in both directions on an in-memory form: a Social Security number
 * and birth year become a licence number, and a licence number gives both back. The focused field
 * picks the direction: 3 decodes, and the other values tried encode. The fixture's Encode and
 * Decode fill the fields through the shared harness, and the tests then read text, focus and bells
 * from the same form. Tables cover chosen inputs and their refusals. Random rounds compare the
 * encoding with a separate whole-number version, send numbers there and back, and feed in
 * arbitrary bytes.
 */
#include "calculators/NevadaCalculator.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "compute/MemoryForm.h"
#include "tests/CalculatorHarness.h"

namespace zarn {
namespace {

class NevadaTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(calc.Setup(form)); }

  void Encode(const std::string& ssn, const std::string& year) {
    // Field 3 starts with a text that no case expects, so a Compute that writes nothing shows up.
    testing::EnterInput(calc, form, {{1, ssn}, {2, year}, {3, "previous"}}, 1);
  }

  void Decode(const std::string& licence) {
    // Fields 1 and 2 hold old text too: a refused number overwrites or empties the SSN field but
    // leaves "prev" in the year.
    testing::EnterInput(calc, form, {{1, "previous"}, {2, "prev"}, {3, licence}}, 3);
  }

  MemoryForm form{"Nevada"};
  NevadaCalculator calc;
};

TEST_F(NevadaTest, SetupLaysOutThreeRowsAndNamesItsHelp) {
  const testing::ExpectedScreen screen{
      .help = "NV.HLP",
      .title = "Nevada",
      .layout = {.rows = {{1, "Social Security Number:", 12},
                          {2, "Year of Birth:", 5},
                          {3, "License Number:", 13}},
                 .instructionsTop = 12,
                 .instructionsHeight = 4,
                 .instructions = " Enter an SSN and Year of Birth for a Nevada DL number.\n"
                                 " Or, enter a DL number for an SSN and Year of Birth."},
      .focus = 1};
  testing::ExpectLayoutTable(NevadaCalculator::Layout(), screen.layout);
  testing::ExpectFormLayout(calc, form, screen);
}

struct EncodeCase {
  const char* what;
  std::string ssn, year;
  std::string licence;              // TEXT2(3) afterwards: the number or a marker
  std::string ssnAfter, yearAfter;  // the SSN and year fields afterwards
  int focus;                        // 1 unless a refusal moved it
};

TEST_F(NevadaTest, EncodesSsnAndYearOfBirth) {
  // 234-56-7890 with 1955: twice 234567890 is 469135780, whose leading 4 is added to 26 to give
  // 30; the other eight digits, 69135780, gain 1 because 55 is above 50; 55 ends the number.
  // Together that is 30 69135781 55. A refused SSN leaves the focus at 1, a refused year moves it
  // to 2.
  const EncodeCase cases[] = {
      {"the worked example", "234-56-7890", "1955", "306913578155", "234-56-7890", "1955", 1},
      {"nine digits are hyphenated first", "234567890", "1955", "306913578155", "234-56-7890", "1955", 1},
      {"slashes in place of hyphens", "234/56/7890", "1955", "306913578155", "234/56/7890", "1955", 1},
      {"the middle part keeps leading zeros", "050-00-0001", "1940", "270000000240", "050-00-0001", "1940",
       1},
      {"two leading zeros", "001-23-4567", "1960", "260246913560", "001-23-4567", "1960", 1},
      {"year 50 adds nothing", "234-56-7890", "1950", "306913578050", "234-56-7890", "1950", 1},
      {"year 51 adds one", "234-56-7890", "1951", "306913578151", "234-56-7890", "1951", 1},
      {"two-digit year is rewritten", "234-56-7890", "65", "306913578165", "234-56-7890", "1965", 1},
      {"four-digit year 2001 is used as 01", "234-56-7890", "2001", "306913578001", "234-56-7890", "2001", 1},
      {"an all-zero SSN", "000-00-0000", "1900", "260000000000", "000-00-0000", "1900", 1},
      {"X of eight digits gives 26", "049-99-9999", "1940", "269999999840", "049-99-9999", "1940", 1},
      {"area 645 is accepted", "645-99-9999", "1940", "389199999840", "645-99-9999", "1940", 1},
      {"area 700 is accepted", "700-00-0000", "1940", "400000000040", "700-00-0000", "1940", 1},
      {"area 728 is accepted, the top of the range", "728-99-9999", "1999", "405799999999", "728-99-9999",
       "1999", 1},
      {"characters 4 and 7 are skipped whatever they are", "23456789012", "1955", "306935802555",
       "23456789012", "1955", 1},
      {"area 646 is refused", "646-00-0000", "1940", "INVALID SSN", "646-00-0000", "1940", 1},
      {"area 699 is refused", "699-99-9999", "1940", "INVALID SSN", "699-99-9999", "1940", 1},
      {"area 729 is refused", "729-00-0000", "1940", "INVALID SSN", "729-00-0000", "1940", 1},
      {"area 999 is refused", "999-99-9999", "1940", "INVALID SSN", "999-99-9999", "1940", 1},
      {"ten characters", "234-56-789", "1955", "INVALID SSN", "234-56-789", "1955", 1},
      {"twelve characters", "234-56-78901", "1955", "INVALID SSN", "234-56-78901", "1955", 1},
      {"an empty SSN", "", "1955", "INVALID SSN", "", "1955", 1},
      {"a letter", "234-5A-7890", "1955", "INVALID SSN", "234-5A-7890", "1955", 1},
      {"blanks as separators", "234 56 7890", "1955", "INVALID SSN", "234 56 7890", "1955", 1},
      {"nine characters rewritten before the check", "23456789a", "1955", "INVALID SSN", "234-56-789a",
       "1955", 1},
      {"a separator among the digits", "2-4-56-7890", "1955", "INVALID SSN", "2-4-56-7890", "1955", 1},
      {"a separator in the last four", "234-56-78/0", "1955", "INVALID SSN", "234-56-78/0", "1955", 1},
      {"the SSN is checked before the year", "646-00-0000", "x", "INVALID SSN", "646-00-0000", "x", 1},
      {"three-digit year", "234-56-7890", "195", "INVALID YOB", "234-56-7890", "195", 2},
      {"five-digit year", "234-56-7890", "19555", "INVALID YOB", "234-56-7890", "19555", 2},
      {"an empty year", "234-56-7890", "", "INVALID YOB", "234-56-7890", "", 2},
      {"a letter in the year", "234-56-7890", "19a5", "INVALID YOB", "234-56-7890", "19a5", 2},
      {"two characters rewritten before the check", "234-56-7890", "6a", "INVALID YOB", "234-56-7890", "196a",
       2},
      {"a minus sign in the year", "234-56-7890", "-5", "INVALID YOB", "234-56-7890", "19-5", 2},
  };
  for (const EncodeCase& c : cases) {
    SCOPED_TRACE(c.what);
    Encode(c.ssn, c.year);
    EXPECT_EQ(form.Text(3), c.licence);
    EXPECT_EQ(form.Text(1), c.ssnAfter);
    EXPECT_EQ(form.Text(2), c.yearAfter);
    EXPECT_EQ(form.FocusedField(), c.focus);
    const bool refused = c.licence.compare(0, 7, "INVALID") == 0;
    // The same form serves all cases, so this holds only when the bell count starts over for each
    // one.
    EXPECT_EQ(form.Bells(), refused ? 1 : 0);
  }
}

TEST_F(NevadaTest, EnterInAnyFieldButTheLicenceEncodes) {
  // 3 is left out because Enter there decodes.
  for (int focus : {0, 1, 2, 4, 5, kNoField}) {
    SCOPED_TRACE(focus);
    form.SetText(1, "234-56-7890");
    form.SetText(2, "1955");
    // Emptied each time, so the number written for the focus before cannot pass for this one.
    form.SetText(3, "");
    form.SetFocus(focus);
    calc.Compute(form);
    EXPECT_EQ(form.Text(3), "306913578155");
    EXPECT_EQ(form.FocusedField(), focus);
  }
}

struct DecodeCase {
  const char* what;
  std::string licence;
  std::string ssn;   // TEXT2(1) afterwards
  std::string year;  // TEXT2(2) afterwards
  int bells;
};

TEST_F(NevadaTest, DecodesTheLicenceNumber) {
  // Decoding 306913578155 by hand: 30 less 26 is 4, which goes before 69135781; the odd 469135781
  // loses the 1 that the year added, and half of 469135780 is 234567890. The highest number, for
  // 728-99-9999, begins with 26 + 14 = 40, so first pairs outside 26 to 40 are refused. The year
  // is written as 19 and the last two digits.
  const DecodeCase cases[] = {
      {"the worked example", "306913578155", "234-56-7890", "1955", 0},
      {"eight digits get one leading zero", "270000000240", "050-00-0001", "1940", 0},
      {"seven digits get two leading zeros", "260246913560", "001-23-4567", "1960", 0},
      {"six digits or fewer are filled to nine", "260091519767", "000-45-7598", "1967", 0},
      {"a single digit is filled to nine", "260000000240", "000-00-0001", "1940", 0},
      {"an all-zero number", "260000000000", "000-00-0000", "1900", 0},
      // The encoding adds 1 above 50 only: an odd middle part had it added.
      {"year pair 50 and an even middle part", "306913578050", "234-56-7890", "1950", 0},
      {"year pair 51 and an odd middle part", "306913578151", "234-56-7890", "1951", 0},
      {"year pair 49 and an even middle part", "306913578049", "234-56-7890", "1949", 0},
      {"the top of the range", "405799999999", "728-99-9999", "1999", 0},
      {"a year pair of 01", "306913578001", "234-56-7890", "1901", 0},
      {"a letter", "30691357815A", "BAD LIC #", "prev", 1},
      {"a lower-case letter is not upper-cased", "30691357815a", "BAD LIC #", "prev", 1},
      {"a blank", "30691357815 ", "BAD LIC #", "prev", 1},
      {"a hyphen", "30-913578155", "BAD LIC #", "prev", 1},
      {"one digit", "1", "BAD LIC #", "prev", 1},
      {"two digits", "12", "BAD LIC #", "prev", 1},
      {"three digits", "123", "BAD LIC #", "prev", 1},
      {"four digits", "1234", "BAD LIC #", "prev", 1},
      {"eight digits", "26000002", "BAD LIC #", "prev", 1},
      {"ten digits", "2600000240", "BAD LIC #", "prev", 1},
      {"eleven digits", "30691357815", "BAD LIC #", "prev", 1},
      {"first two digits below 26", "120000000034", "BAD LIC #", "prev", 1},
      {"first two digits 25", "259999999940", "BAD LIC #", "prev", 1},
      {"first two digits above 40", "410000000040", "BAD LIC #", "prev", 1},
      {"first two digits 99", "999999999999", "BAD LIC #", "prev", 1},
      {"thirteen digits", "3069135781555", "BAD LIC #", "prev", 1},
      {"a very long digit string", std::string(400, '9'), "BAD LIC #", "prev", 1},
      {"empty: the SSN field is emptied, no marker", "", "", "prev", 1},
  };
  for (const DecodeCase& c : cases) {
    SCOPED_TRACE(c.what);
    Decode(c.licence);
    EXPECT_EQ(form.Text(1), c.ssn);
    EXPECT_EQ(form.Text(2), c.year);
    EXPECT_EQ(form.Text(3), c.licence);  // the licence field keeps what was entered
    EXPECT_EQ(form.Bells(), c.bells);
    EXPECT_EQ(form.FocusedField(), 3);
  }
}

TEST_F(NevadaTest, TheNumberOfAYearOfFiftyDecodesToItsSsn) {
  // These years lie around the point where 1 is added: the middle part is 69135780 for 49 and 50,
  // and 69135781 for 51. All three have to lead back to the same SSN.
  for (const char* year : {"1949", "1950", "1951"}) {
    SCOPED_TRACE(year);
    Encode("234-56-7890", year);
    const std::string licence = form.Text(3);
    Decode(licence);
    EXPECT_EQ(form.Text(1), "234-56-7890");
    EXPECT_EQ(form.Text(2), year);
    EXPECT_EQ(form.Bells(), 0);
  }
}

// A half arises when an odd number is halved: 469135779 / 2 is 234567889.5. The text has no zero
// before the point, no sign for negative zero, and keeps ten digits ahead of the point without an
// exponent.
TEST(NevadaDecimalFormTest, WritesWholeAndHalfNumbersWithoutLeadingBlank) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {234567889.5, "234567889.5"},
      {234567890, "234567890"},
      {1234567, "1234567"},
      {0, "0"},
      {-0.0, "0"},
      {0.5, ".5"},
      {-0.5, "-.5"},
      {-3, "-3"},
      {-1.5, "-1.5"},
      {4999999999.5, "4999999999.5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(NevadaDecimalForm(c.value), c.text);
  }
}

// A second form of the encoding in whole-number arithmetic, with its own
// checks of the fields, for comparison on random input.
struct Reference {
  std::string licence, ssn, year;
};

// Takes both fields by value, because it rewrites them the way the form is expected to show them
// afterwards and hands them back with the number or marker.
Reference ReferenceEncode(std::string ssn, std::string year) {
  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  // The later hyphen goes in first, so that position 3 is still right for the other: 234567890,
  // 23456-7890, 234-56-7890.
  if (ssn.size() == 9) ssn.insert(5, 1, '-').insert(3, 1, '-');
  // Captures by reference, so a refusal returns the fields as rewritten up to that point.
  auto bad = [&](const char* marker) { return Reference{marker, ssn, year}; };
  if (ssn.size() != 11) return bad("INVALID SSN");
  long long s = 0;
  // This pass matters for places 3 and 6, which the next one skips: blanks there are refused here.
  for (std::size_t i = 0; i < ssn.size(); ++i) {
    const char c = ssn[i];
    if (!isDigit(c) && c != '-' && c != '/') return bad("INVALID SSN");
  }
  for (std::size_t i = 0; i < ssn.size(); ++i) {
    // Whatever stands at 3 and 6 is dropped, digits too: 23456789012 is read as 234679012.
    if (i == 3 || i == 6) continue;
    if (!isDigit(ssn[i])) return bad("INVALID SSN");
    s = s * 10 + (ssn[i] - '0');
  }
  const long long area = s / 1000000;
  if ((area >= 646 && area <= 699) || area > 728) return bad("INVALID SSN");
  // Done only after the SSN has passed, so a refused SSN leaves a two-digit year as typed.
  if (year.size() == 2) year = "19" + year;
  if (year.size() != 4) return bad("INVALID YOB");
  for (char c : year) {
    if (!isDigit(c)) return bad("INVALID YOB");
  }
  const long long x = 2 * s;
  const int yy = (year[2] - '0') * 10 + (year[3] - '0');
  char buf[32];
  // The added 1 cannot carry into a ninth digit: x is even, so its last eight digits are at most
  // 99999998. Zero filling keeps the number at twelve digits: 000-00-0001 with 1940 gives 26
  // 00000002 40.
  std::snprintf(buf, sizeof buf, "%02lld%08lld%02d", 26 + x / 100000000, x % 100000000 + (yy > 50 ? 1 : 0),
                yy);
  return Reference{buf, ssn, year};
}

std::string RandomSsn(std::mt19937& rng) {
  const std::string chars = "0123456789-/";
  std::string s;
  switch (rng() % 4) {
    case 0: {  // a plausible SSN with a random area
      char buf[16];
      const char sep = "-/"[rng() % 2];
      // C++ leaves open the order in which the three random arguments are drawn, so one seed may
      // give different numbers with different compilers; the comparison does not depend on them.
      std::snprintf(buf, sizeof buf, "%03u%c%02u%c%04u", static_cast<unsigned>(rng() % 1000), sep,
                    static_cast<unsigned>(rng() % 100), sep, static_cast<unsigned>(rng() % 10000));
      return buf;
    }
    case 1:  // nine digits
      for (int i = 0; i < 9; ++i) s += static_cast<char>('0' + rng() % 10);
      return s;
    case 2:  // eleven characters from digits and separators
      // A digit is needed in nine places, each with a chance of 10 in 12, so about one in five
      // gets past that check.
      for (int i = 0; i < 11; ++i) s += chars[rng() % chars.size()];
      return s;
    default:  // any length, any printable character
      for (std::size_t i = 0, n = rng() % 14; i < n; ++i) s += static_cast<char>(32 + rng() % 95);
      return s;
  }
}

std::string RandomYear(std::mt19937& rng) {
  std::string y;
  // One time in three the length is anything from 0 to 5; otherwise it is 2 or 4, the lengths
  // accepted.
  const std::size_t n = rng() % 3 == 0 ? rng() % 6 : (rng() % 2 ? 2 : 4);
  for (std::size_t i = 0; i < n; ++i) y += rng() % 20 == 0 ? 'x' : static_cast<char>('0' + rng() % 10);
  return y;
}

TEST_F(NevadaTest, EncodingAgreesWithWholeNumberArithmeticOnRandomInput) {
  std::mt19937 rng(31337);
  for (int round = 0; round < 20000; ++round) {
    const std::string ssn = RandomSsn(rng);
    const std::string year = RandomYear(rng);
    SCOPED_TRACE(ssn + " | " + year);
    Encode(ssn, year);
    const Reference ref = ReferenceEncode(ssn, year);
    ASSERT_EQ(form.Text(3), ref.licence);
    ASSERT_EQ(form.Text(1), ref.ssn);
    ASSERT_EQ(form.Text(2), ref.year);
  }
}

// Decoding gives back what was encoded, for every year.
TEST_F(NevadaTest, DecodingUndoesEncodingForEveryYear) {
  std::mt19937 rng(4242);
  for (int round = 0; round < 20000; ++round) {
    unsigned area = rng() % 729;
    // Moves the refused areas 646 to 699 down to 546 to 599, so every SSN made here is accepted.
    if (area >= 646 && area <= 699) area -= 100;
    char ssn[16];
    std::snprintf(ssn, sizeof ssn, "%03u-%02u-%04u", area, static_cast<unsigned>(rng() % 100),
                  static_cast<unsigned>(rng() % 10000));
    const unsigned yy = rng() % 100;
    char year[8];
    // Only 19xx years come back unchanged, since the number holds just the last two digits: 2001
    // would return as 1901.
    std::snprintf(year, sizeof year, "19%02u", yy);
    SCOPED_TRACE(std::string(ssn) + " " + year);
    Encode(ssn, year);
    const std::string licence = form.Text(3);
    // Both refusal markers have eleven characters, so this stops a refusal from being decoded.
    ASSERT_EQ(licence.size(), 12u);
    Decode(licence);
    ASSERT_EQ(form.Text(1), ssn);
    ASSERT_EQ(form.Text(2), year);
  }
}

TEST_F(NevadaTest, HostileInputInEveryFieldAndFocusNeverBreaks) {
  std::mt19937 rng(5);
  for (int round = 0; round < 5000; ++round) {
    for (int i = 0; i < kFieldCount; ++i) {
      std::string s(rng() % 30, '\0');
      // Digit strings of every length as well as arbitrary bytes.
      const bool digits = rng() % 2 == 0;
      for (char& c : s) c = digits ? static_cast<char>('0' + rng() % 10) : static_cast<char>(rng() % 256);
      form.SetText(i, s);
    }
    // Gives -1 to 5, so about one round in seven decodes.
    const int focus = static_cast<int>(rng() % 7) - 1;
    form.SetFocus(focus);
    // Compute returns true even when it refuses the input; the outcome is read from the fields.
    ASSERT_TRUE(calc.Compute(form));
    if (focus == 3) {
      EXPECT_LE(form.Text(1).size(), 12u) << form.Text(1);
    } else {
      const std::string licence = form.Text(3);
      EXPECT_TRUE(licence == "INVALID SSN" || licence == "INVALID YOB" || licence.size() == 12) << licence;
    }
  }
}

}  // namespace
}  // namespace zarn
