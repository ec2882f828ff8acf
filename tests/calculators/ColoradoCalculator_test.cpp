/*
 * Exercises the two-way conversion between the first character of a Colorado licence number (field
 * 1) and its year of issue (field 2) on an in-memory form. The focused field chooses the
 * direction: focus 1 reads the licence and writes the year, focus 2 reads the year and writes the
 * licence, and another focus changes nothing. Input that cannot be converted puts a marker in the
 * field being written and rings one bell. The fixture sets up the calculator on the form before a
 * test body runs, and the tests then fill fields, set the focus and compute.
 */
#include "calculators/ColoradoCalculator.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "compute/MemoryForm.h"
#include "tests/CalculatorHarness.h"

namespace zarn {
namespace {

class ColoradoTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running on a form that was not laid out.
  void SetUp() override { ASSERT_TRUE(calc.Setup(form)); }

  MemoryForm form{"Colorado"};
  ColoradoCalculator calc;
};

TEST_F(ColoradoTest, SetupLaysOutTwoRowsAndNamesItsHelp) {
  const testing::ExpectedScreen screen{
      .help = "CO.HLP",
      .title = "Colorado",
      .layout = {.rows = {{1, "License Number:", 8}, {2, "Year of Issue:", 5}},
                 .instructionsTop = 11,
                 .instructionsHeight = 6,
                 .instructions = " Enter a Colorado Driver's License number to obtain the year of\n"
                                 " issue.  Or, enter a year to obtain the first character of the\n"
                                 " license number.  NOTE: The conversion is not possible on\n"
                                 " licenses issued to minors. (first character 'M' or 'P')"},
      .focus = 1};
  testing::ExpectLayoutTable(ColoradoCalculator::Layout(), screen.layout);
  testing::ExpectFormLayout(calc, form, screen);
}

// The result is expected in the field opposite the input. A marker goes with one bell, a converted
// value with none.
struct Case {
  std::string input;
  std::string result;
  int bells;
};

TEST_F(ColoradoTest, LicenceNumberGivesTheYearOfIssue) {
  const Case cases[] = {
      {"A123456", "1981", 0}, {"B123456", "1982", 0}, {"C123456", "1983", 0}, {"D123456", "1984", 0},
      {"E123456", "1985", 0}, {"F123456", "1986", 0}, {"G123456", "1987", 0}, {"H123456", "1988", 0},
      {"J123456", "1989", 0}, {"K123456", "1990", 0}, {"L123456", "1991", 0}, {"R123456", "1992", 0},
      {"U123456", "1993", 0}, {"Y000001", "1994", 0}, {"k123456", "1990", 0},  // upper-cased first
      {"A", "1981", 0},        // only the first character is looked at
      {"Annnnnn", "1981", 0},  // a computed first character turns back into the year
      {"M123456", "UNAV", 1}, {"P123456", "UNAV", 1}, {"m1", "UNAV", 1},      {"I123456", "UNK", 1},
      {"Z123456", "UNK", 1},  {"S123456", "UNK", 1},  {"1234567", "UNK", 1},  {" A12345", "UNK", 1},
      {"", "UNK", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    // The year field starts as "9999", which no case expects, so a result that was not written
    // would show.
    testing::EnterInput(calc, form, {{1, c.input}, {2, "9999"}}, 1);
    EXPECT_EQ(form.Text(2), c.result);
    EXPECT_EQ(form.Bells(), c.bells);
    std::string upper = c.input;
    for (char& ch : upper) ch = (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 32) : ch;
    EXPECT_EQ(form.Text(1), upper);  // the licence field is only upper-cased
    EXPECT_EQ(form.FocusedField(), 1);
  }
}

// Bounds are tested before the year is looked up, and as text. "199" sorts after "1981" because
// its third character is larger, and before "1994" because it is the beginning of it, so it passes
// the bounds and fails only the lookup.
TEST_F(ColoradoTest, YearGivesTheFirstCharacterComparedAsText) {
  const Case cases[] = {
      {"1981", "Annnnnn", 0},  {"1982", "Bnnnnnn", 0}, {"1983", "Cnnnnnn", 0}, {"1984", "Dnnnnnn", 0},
      {"1985", "Ennnnnn", 0},  {"1986", "Fnnnnnn", 0}, {"1987", "Gnnnnnn", 0}, {"1988", "Hnnnnnn", 0},
      {"1989", "Jnnnnnn", 0},  {"1990", "Knnnnnn", 0}, {"1991", "Lnnnnnn", 0}, {"1992", "Rnnnnnn", 0},
      {"1993", "Unnnnnn", 0},  {"1994", "Ynnnnnn", 0}, {"1980", "UNAVAIL", 1},  // before the first year
      {"1995", "UNAVAIL", 1},                                                   // after the last
      {"", "UNAVAIL", 1},                                                       // the empty text sorts first
      {" 1990", "UNAVAIL", 1},  // a blank sorts before the digit 1
      {"2", "UNAVAIL", 1},      // "2" sorts after "1994"
      {"1A", "UNAVAIL", 1},     // a letter sorts after the digits
      {"19945", "UNAVAIL", 1},  // longer than "1994", so after it
      {"199", "UNKNOWN", 1},    // between the bounds but no year
      {"19811", "UNKNOWN", 1},  // also between them
      {"1990 ", "UNKNOWN", 1},  // a trailing blank makes it no year
      {"1981.", "UNKNOWN", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("[" + c.input + "]");
    testing::EnterInput(calc, form, {{1, "before"}, {2, c.input}}, 2);
    EXPECT_EQ(form.Text(1), c.result);
    EXPECT_EQ(form.Bells(), c.bells);
    EXPECT_EQ(form.Text(2), c.input);  // the year field is never changed
    EXPECT_EQ(form.FocusedField(), 2);
  }
}

TEST_F(ColoradoTest, ResultsTurnBackAndForth) {
  form.SetText(2, "1990");
  form.SetFocus(2);
  calc.Compute(form);
  EXPECT_EQ(form.Text(1), "Knnnnnn");
  // With the year cleared, the 1990 below can only come from the K of the computed "Knnnnnn".
  form.SetText(2, "");
  form.SetFocus(1);
  calc.Compute(form);
  EXPECT_EQ(form.Text(2), "1990");
}

// Both fields hold convertible input, so a conversion in either direction would change one:
// A123456 would write 1981, and 1990 would write Knnnnnn.
TEST_F(ColoradoTest, OtherFieldsComputeNothing) {
  for (int focus : {0, 3, 4, 5, kNoField}) {
    SCOPED_TRACE(focus);
    testing::EnterInput(calc, form, {{1, "A123456"}, {2, "1990"}}, focus);
    EXPECT_EQ(form.Text(1), "A123456");
    EXPECT_EQ(form.Text(2), "1990");
    EXPECT_EQ(form.Bells(), 0);
  }
}

// The fixed seed makes a failing round repeatable.
TEST_F(ColoradoTest, HostileInputInEveryFieldAndFocusNeverBreaks) {
  std::mt19937 rng(11);
  for (int round = 0; round < 3000; ++round) {
    for (int i = 0; i < kFieldCount; ++i) {
      std::string s(rng() % 50, '\0');
      for (char& c : s) c = static_cast<char>(rng() % 256);
      form.SetText(i, s);
    }
    // The cast comes before the subtraction, since 0 - 1 in the unsigned type of the generator
    // would wrap. The focus runs from -1 to 5.
    const int focus = static_cast<int>(rng() % 7) - 1;
    form.SetFocus(focus);
    form.ResetBells();
    ASSERT_TRUE(calc.Compute(form));
    if (focus == 1) {
      const std::string year = form.Text(2);
      EXPECT_TRUE(year == "UNAV" || year == "UNK" || (year.size() == 4 && year.compare(0, 2, "19") == 0));
    } else if (focus == 2) {
      const std::string licence = form.Text(1);
      EXPECT_TRUE(licence == "UNAVAIL" || licence == "UNKNOWN" || licence.size() == 7);
    }
  }
}

}  // namespace
}  // namespace zarn
