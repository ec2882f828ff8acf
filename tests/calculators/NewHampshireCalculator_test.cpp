// The New Hampshire licence number, computed on the in-memory entry form.
#include "calculators/NewHampshireCalculator.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "compute/MemoryForm.h"
#include "tests/CalculatorHarness.h"

namespace zarn {
namespace {

// The sign that ends each number, as one byte. Being a string, it can be joined to the expected
// results with +.
const std::string kSquare(1, static_cast<char>(254));

struct Person {
  std::string last, first, date;
};

// The fields are read back as well as the result, because Compute rewrites names and dates in
// place.
struct Outcome {
  std::string result;  // TEXT2(4)
  std::string date;    // TEXT2(3) afterwards
  std::string last, first;
  int bells;
  int focus;
};

class NewHampshireCalculatorTest : public ::testing::Test {
 protected:
  // Types the person and presses Enter in the field given as focus.
  static Outcome Run(const Person& p, int focus = 2) {
    // A new form and calculator for each run, so bells and focus never carry over from one case to
    // the next.
    MemoryForm form("New Hampshire");
    NewHampshireCalculator calculator;
    // EXPECT and not ASSERT: the ASSERT macros return without a value and so need a void function.
    EXPECT_TRUE(calculator.Setup(form));
    form.SetText(0, "IGNORED");  // the hidden first row takes no part
    form.SetText(1, p.last);
    form.SetText(2, p.first);
    form.SetText(3, p.date);
    form.SetFocus(focus);
    EXPECT_TRUE(calculator.Compute(form));
    return {form.Text(4), form.Text(3), form.Text(1), form.Text(2), form.Bells(), form.FocusedField()};
  }
};

struct NumberCase {
  Person person;
  std::string result;
  std::string date;
};

TEST_F(NewHampshireCalculatorTest, NumbersCutFromTheFields) {
  // SMITH, JOHN, 07/15/60 is cut into month 07, the first and last letters S and H of the last
  // name, the initial J, year 60, day 15 and the closing sign: 07SHJ6015. A one-letter last name
  // is used twice, and a trailing blank counts as the last letter. In the last case "\x80" is a
  // literal of its own because a hex escape would take in the digits after it.
  const std::vector<NumberCase> cases = {
      {{"SMITH", "JOHN", "07/15/60"}, "07SHJ6015" + kSquare, "07/15/60"},
      {{"SMITH", "JOHN", "071560"}, "07SHJ6015" + kSquare, "07/15/60"},  // rewritten first
      {{"SMITH", "JOHN", "07-15-60"}, "07SHJ6015" + kSquare, "07-15-60"},
      {{"O", "JOHN", "07/15/60"}, "07OOJ6015" + kSquare, "07/15/60"},
      {{"SMITH ", "JOHN", "07/15/60"}, "07S J6015" + kSquare, "07/15/60"},  // trailing blank
      {{"smith", "john", "07/15/60"}, "07SHJ6015" + kSquare, "07/15/60"},
      {{"SMITH", "J", "12/31/99"}, "12SHJ9931" + kSquare, "12/31/99"},
      {{"O'NEIL", "MARY", "02/29/01"}, "02OLM0129" + kSquare, "02/29/01"},
      {{"DE LA CRUZ", "ANA", "03-04-05"}, "03DZA0504" + kSquare, "03-04-05"},
      {{kSquare + "X" + kSquare, "\x80", "11/11/11"},
       "11" + kSquare + kSquare +
           "\x80"
           "1111" +
           kSquare,
       "11/11/11"},
  };
  for (const NumberCase& c : cases) {
    const Outcome out = Run(c.person);
    const std::string what = c.person.last + "," + c.person.first + "," + c.person.date;
    EXPECT_EQ(out.result, c.result) << what;
    EXPECT_EQ(out.date, c.date) << what;
    EXPECT_EQ(out.bells, 0) << what;
    EXPECT_EQ(out.focus, 2) << what;
  }
}

TEST_F(NewHampshireCalculatorTest, NamesAreUppercasedInTheirFields) {
  const Outcome out = Run({"smith", "john", "07/15/60"});
  EXPECT_EQ(out.last, "SMITH");
  EXPECT_EQ(out.first, "JOHN");
}

struct IncompleteCase {
  const char* what;
  Person person;
  int focus;         // after Enter in TEXT2(2)
  std::string date;  // the date field afterwards
};

TEST_F(NewHampshireCalculatorTest, IncompleteInput) {
  // The focus tells the two kinds of refusal apart: 2 for an empty field, 3 for a rejected date.
  // Six digits get their slashes before the date is checked, so 131560 is left as 13/15/60; with
  // no first name it stays 131560, as the date is not reached.
  const std::vector<IncompleteCase> cases = {
      // An empty field beeps without moving the focus; the date is then not examined.
      {"no last name", {"", "JOHN", "07/15/60"}, 2, "07/15/60"},
      {"no first name", {"SMITH", "", "07/15/60"}, 2, "07/15/60"},
      {"no first name, no date", {"SMITH", "", ""}, 2, ""},
      {"no first name, bad date", {"SMITH", "", "131560"}, 2, "131560"},
      {"no date", {"SMITH", "JOHN", ""}, 2, ""},
      {"nothing", {"", "", ""}, 2, ""},
      // A rejected date beeps once and moves the focus to the date.
      {"month 13", {"SMITH", "JOHN", "13/01/60"}, 3, "13/01/60"},
      {"day 32", {"SMITH", "JOHN", "12/32/60"}, 3, "12/32/60"},
      {"seven characters", {"SMITH", "JOHN", "7/15/60"}, 3, "7/15/60"},
      {"letter in six", {"SMITH", "JOHN", "07A560"}, 3, "07A560"},
      {"six digits, month 13", {"SMITH", "JOHN", "131560"}, 3, "13/15/60"},
      {"eight digits", {"SMITH", "JOHN", "12311999"}, 3, "12311999"},
      {"separators elsewhere", {"SMITH", "JOHN", "1/2/1960"}, 3, "1/2/1960"},
      {"month and day 0", {"O'NEIL", "MARY", "00/00/00"}, 3, "00/00/00"},
      {"February 30", {"SMITH", "JOHN", "02/30/60"}, 3, "02/30/60"},
  };
  for (const IncompleteCase& c : cases) {
    const Outcome out = Run(c.person);
    EXPECT_EQ(out.result, "INCOMPLETE") << c.what;
    EXPECT_EQ(out.bells, 1) << c.what;
    EXPECT_EQ(out.focus, c.focus) << c.what;
    EXPECT_EQ(out.date, c.date) << c.what;
  }
}

TEST_F(NewHampshireCalculatorTest, SetupLaysOutItsOwnForm) {
  MemoryForm form("New Hampshire");
  NewHampshireCalculator calculator;
  ASSERT_TRUE(calculator.Setup(form));
  // Row 0 stays empty: the rows start one lower, and the focus goes to the
  // first visible field.
  const testing::ExpectedScreen screen{
      .help = "NH.HLP",
      .title = "New Hampshire",
      .layout = {.rows = {{1, "Last Name:", kDesignFieldWidth},
                          {2, "First Name:", kDesignFieldWidth},
                          {3, "Date of Birth:", 9},
                          {4, "License Number:", 11}},
                 .instructionsTop = 13,
                 .instructionsHeight = 4,
                 .instructions = " Enter a Name and DOB (mm/dd/yy) for a New Hampshire DL Number.\n The '" +
                                 kSquare + "' in the DL is an (unavailable) tie-break character."},
      .focus = 1};
  // The static table is checked by itself first, then the form that Setup filled in, both against
  // the same values.
  testing::ExpectLayoutTable(NewHampshireCalculator::Layout(), screen.layout);
  testing::ExpectFormLayout(calculator, form, screen);
  // The hidden rows have no caption.
  EXPECT_EQ(form.Label(0), "");
  EXPECT_EQ(form.Label(5), "");
}

TEST_F(NewHampshireCalculatorTest, HostileFieldsGiveAMarkerOrTenCharacters) {
  std::mt19937 rng(6015);
  auto randomText = [&rng](std::size_t maxLength) {
    std::string text(std::uniform_int_distribution<std::size_t>(0, maxLength)(rng), '\0');
    for (char& c : text) c = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(rng));
    return text;
  };
  const std::string dateChars = "0123456789/-";
  for (int round = 0; round < 5000; ++round) {
    // Made of date characters and six or eight long, so that some get past the length check; one
    // in four is then replaced by arbitrary bytes.
    std::string date(rng() % 2 ? 8 : 6, '0');
    for (char& c : date) c = dateChars[rng() % dateChars.size()];
    if (rng() % 4 == 0) date = randomText(round % 500 == 0 ? 4000 : 10);
    // Every 250th round allows a last name of up to 6000 bytes, the others up to 12. Empty names
    // occur too and have to give the marker.
    const Person p{randomText(round % 250 == 0 ? 6000 : 12), randomText(8), date};
    const Outcome out = Run(p);
    // The marker is ten characters long too, so the length check below could not tell it from a
    // number.
    if (out.result == "INCOMPLETE") {
      EXPECT_EQ(out.bells, 1);
      continue;
    }
    ASSERT_EQ(out.result.size(), 10u);
    // Compared with the fields as they are after Compute, when names are upper-cased and six
    // digits have become mm/dd/yy; month, day and year then stand at 0, 3 and 6.
    EXPECT_EQ(out.result.substr(0, 2), out.date.substr(0, 2));
    // front and back need a name that is not empty, which holds here because an empty field has
    // already led to the marker.
    EXPECT_EQ(out.result[2], out.last.front());
    EXPECT_EQ(out.result[3], out.last.back());
    EXPECT_EQ(out.result[4], out.first.front());
    EXPECT_EQ(out.result.substr(5, 2), out.date.substr(6, 2));
    EXPECT_EQ(out.result.substr(7, 2), out.date.substr(3, 2));
    EXPECT_EQ(out.result[9], kSquare[0]);
  }
}

}  // namespace
}  // namespace zarn
