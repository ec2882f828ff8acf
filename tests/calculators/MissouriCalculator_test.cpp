// The Missouri licence number, computed on the in-memory entry form.
#include "calculators/MissouriCalculator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "calculators/FirstNameNumber.h"
#include "calculators/LetterTable.h"
#include "compute/EntryTable.h"
#include "compute/MemoryForm.h"
#include "tests/CalculatorHarness.h"
#include "tests/ScratchDir.h"

namespace zarn {
namespace {

const std::string kSquare(1, static_cast<char>(254));

const Entry& MissouriEntry() { return *FindEntry("Missouri"); }

// The members stand in the order of form fields 0 to 4, which the braced cases below rely on.
struct Person {
  std::string last, first, middle, date, sex;
};

// What the form shows after a computation: the number from field 5, the sex and date fields as
// they were left, the bells rung and the field that has the focus.
struct Outcome {
  std::string result;
  std::string sex;
  std::string date;
  int bells;
  int focus;
};

class MissouriCalculatorTest : public ::testing::Test {
 protected:
  // A new form and calculator for this person means no bells, letters or field texts carry over
  // from an earlier case.
  static Outcome Run(const Person& p, int focus = 4) {
    MemoryForm form("Missouri");
    MissouriCalculator calculator(MissouriEntry());
    EXPECT_TRUE(calculator.Setup(form));
    form.SetText(0, p.last);
    form.SetText(1, p.first);
    form.SetText(2, p.middle);
    form.SetText(3, p.date);
    form.SetText(4, p.sex);
    form.SetFocus(focus);
    EXPECT_TRUE(calculator.Compute(form));
    return {form.Text(5), form.Text(4), form.Text(3), form.Bells(), form.FocusedField()};
  }
};

struct NumberCase {
  Person person;
  std::string result;
  std::string sex;
};

// The number is the first letter of the last name, the digits of the name sum and the digits of
// the date code, split into groups of four. For SMITH, JOHN, Q the sum is 133468757314 and July 15
// for a man gives 471, so S133468757314471 becomes S133-4687-5731-4471. The year of birth must be
// present but adds nothing.
TEST_F(MissouriCalculatorTest, Numbers) {
  const std::vector<NumberCase> cases = {
      {{"SMITH", "JOHN", "Q", "07/15/60", "M"}, "S133-4687-5731-4471", "MALE"},
      {{"SMITH", "MARY", "", "12/31/99", "F"}, "S133-4688-0633-2819", "FEMALE"},
      {{"JONES", "ALBERT", "A", "01/01/45", "MALE"}, "J155-1607-0701-765", "MALE"},  // 15 characters
      {{"ZZZZZ", "ZZZ", "Z", "12/31/99", "F"}, "Z270-1079-5593-6819", "FEMALE"},     // the largest sum
      {{"A", "A", "", "01/01/01", "M"}, "A189-2965--", "MALE"},                      // two empty groups
      {{"smith", "john", "q", "07/15/60", "m"}, "S133-4687-5731-4471", "MALE"},
      {{"SMITH", "JOHN", "Q", "071560", "M"}, "S133-4687-5731-4471", "MALE"},
      {{"SMITH", "JOHN", "Q", "07-15-60", "M"}, "S133-4687-5731-4471", "MALE"},
      {{"SMITH", "JOHN", "Q", "07/15/60", "f"}, "S133-4687-5731-4472", "FEMALE"},
      {{"SMITH", "JOHN", "Q", "07/15/60", "X"}, "S133-4687-5731-4471", "MALE"},
      // Only the first five letters of the last name and three of the first name count.
      {{"SMITHSON", "JOHNNY", "Q", "07/15/60", "M"}, "S133-4687-5731-4471", "MALE"},
      // An empty middle initial adds nothing; the sex field is then not reported.
      {{"SMITH", "JOHN", "", "07/15/60", ""}, "S133-4687-5729-7471", "MALE"},
      // A blank middle initial adds 0, a digit nothing.
      {{"SMITH", "JOHN", " ", "07/15/60", "M"}, "S133-4687-5729-7471", "MALE"},
      {{"SMITH", "JOHN", "9", "07/15/60", "M"}, "S133-4687-5729-7471", "MALE"},
      // A negative sum loses its sign: A, two blanks, first name A.
      {{"A  ", "A", "", "01/01/01", "M"}, "A385-2990-9565-", "MALE"},
      {{kSquare + "B", "A", "", "01/01/01", "M"}, kSquare + "196-6399-7135-65", "MALE"},
  };
  for (const NumberCase& c : cases) {
    const Outcome out = Run(c.person);
    const std::string what = c.person.last + "," + c.person.first + "," + c.person.middle + "," +
                             c.person.date + "," + c.person.sex;
    EXPECT_EQ(out.result, c.result) << what;
    EXPECT_EQ(out.sex, c.sex) << what;
    EXPECT_EQ(out.bells, 0) << what;
    // An empty middle initial does not stop the number and rings no bell, but it moves the focus
    // to field 2. Otherwise the focus stays on field 4, where Run put it.
    EXPECT_EQ(out.focus, c.person.middle.empty() ? 2 : 4) << what;
  }
}

struct SumCase {
  std::string last, first, middle;
  double sum;
};

// The first letter of the last name is not in the sum: A, A and an empty last name with first name
// A both give 18929. The first name counts up to its third letter, the middle name only by its
// first character.
TEST_F(MissouriCalculatorTest, WeightedLetterSum) {
  LetterTableEntries LetterTable;
  FillLetterTable(LetterTable);
  // Blanks can lower the sum. In the case made of blanks alone, the one at position 2 of the last
  // name adds -371538440 and the two in the first name add -728 and -26, which makes -371539194.
  const std::vector<SumCase> cases = {
      {"SMITH", "JOHN", "Q", 133468757314.0},
      {"SMITH", "MARY", "", 133468806332.0},
      {"JONES", "ALBERT", "A", 155160707017.0},
      {"ZZZZZ", "ZZZ", "Z", 270107955936.0},
      {"A", "A", "", 18929.0},
      {"O NEIL", "", "", 4889200916.0},  // the blank at position 2 adds -371538440
      {"O-NEIL", "", "", 5260739356.0},  // a hyphen adds nothing
      {"O'NEIL", "", "", 5260739356.0},
      {"A B", "", "", 357758858.0},
      {"ABCDEFGH", "", "", 20821973706.0},  // positions 2 to 5 only
      {"", "1AB", "", 757.0},               // a leading digit adds nothing, the rest counts
      {"", " ", "", -728.0},
      {"", "A", "", 18929.0},
      {"", "ABCDEFG", "", 20442.0},
      {"", "", "", 0.0},
      {"", "", " ", 0.0},
      {"", "", "Z", 26.0},
      {"", "", "ZZ", 26.0},
      {"  ", "  ", " ", -371539194.0},
      {"abcde", "abc", "a", 0.0},  // small letters are not in the table
      {"A" + kSquare + "\x80", kSquare, "\x80", 0.0},
      {"A" + std::string(1, '\0'), std::string(1, '\0'), std::string(1, '\0'), 0.0},
  };
  for (const SumCase& c : cases) {
    // Exact comparison of doubles holds here because the sums are whole numbers far below 2 to the
    // 53rd, though many are too large for 32 bits.
    EXPECT_EQ(MissouriNameSum(LetterTable, c.last, c.first, c.middle), c.sum)
        << c.last << "," << c.first << "," << c.middle;
  }
}

// The code is 63 times the month plus twice the day, plus 1 for a woman: 7 * 63 + 15 * 2 = 471,
// and 12 * 63 + 31 * 2 + 1 = 819. Dates are not checked here, so a negative month and day simply
// give a negative code.
TEST(MissouriPiecesTest, DateCode) {
  EXPECT_EQ(MissouriDateCode(7, 15, false), 471);
  EXPECT_EQ(MissouriDateCode(12, 31, true), 819);
  EXPECT_EQ(MissouriDateCode(1, 1, false), 65);
  EXPECT_EQ(MissouriDateCode(0, 0, false), 0);
  EXPECT_EQ(MissouriDateCode(-9, -9, false), -585);
  EXPECT_EQ(MissouriDateCode(12, 99, true), 955);
}

// The digits are joined directly into the licence number, so a sign or an exponent would spoil its
// groups. Negative zero must also come out as a plain 0.
TEST(MissouriPiecesTest, DigitsHaveNoSignBlankPointOrExponent) {
  const std::vector<std::pair<double, std::string>> cases = {
      {0.0, "0"},
      {-0.0, "0"},
      {471.0, "471"},
      {-33.0, "33"},
      {133468757314.0, "133468757314"},
      {270107955936.0, "270107955936"},
      {-385299095.0, "385299095"},
      {1e15, "1000000000000000"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(MissouriDigits(value), text) << value;
}

// Hyphens are written even where the groups after them are empty, so a short number such as A1892
// ends in two of them. Four groups of four take 16 characters.
TEST(MissouriPiecesTest, GroupsOfFourAlwaysWithThreeHyphens) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "---"},
      {"A", "A---"},
      {"A189", "A189---"},
      {"A1892", "A189-2--"},
      {"A1892965", "A189-2965--"},
      {"A18929651", "A189-2965-1-"},
      {"J15516070701765", "J155-1607-0701-765"},
      {"S133468757314471", "S133-4687-5731-4471"},
      {"S1334687573144719", "S133-4687-5731-4471"},  // a 17th character is not written
  };
  for (const auto& [digits, grouped] : cases) EXPECT_EQ(MissouriGroups(digits), grouped) << digits;
}

struct IncompleteCase {
  const char* what;
  Person person;
  int focus;
};

// Dates pass with six digits or with eight characters that have separators in third and sixth
// place. That is why "12311999" and "1/2/1960" fail although both are eight characters long.
TEST_F(MissouriCalculatorTest, IncompleteInputBeepsAndFocusesTheFieldAtFault) {
  const std::vector<IncompleteCase> cases = {
      {"no last name", {"", "JOHN", "Q", "07/15/60", "M"}, 0},
      {"no first name", {"SMITH", "", "Q", "07/15/60", "M"}, 1},
      {"no date", {"SMITH", "JOHN", "Q", "", "M"}, 3},
      {"no sex", {"SMITH", "JOHN", "Q", "07/15/60", ""}, 4},
      {"month 13", {"SMITH", "JOHN", "Q", "13/01/60", "M"}, 3},
      {"ten characters", {"SMITH", "JOHN", "Q", "07/15/1960", "M"}, 3},
      {"eight digits", {"SMITH", "JOHN", "Q", "12311999", "M"}, 3},
      {"separators elsewhere", {"A", "A", "", "1/2/1960", "M"}, 3},
      {"negative month", {"A", "A", "", "-1/15/01", "M"}, 3},
      {"month and day 0", {"A", "A", "", "00/00/01", "M"}, 3},
      {"February 30", {"SMITH", "JOHN", "Q", "02/30/60", "M"}, 3},
  };
  for (const IncompleteCase& c : cases) {
    // The focus starts on field 5, which no case expects, so the calculator itself must have moved
    // it.
    const Outcome out = Run(c.person, 5);
    EXPECT_EQ(out.result, "INCOMPLETE") << c.what;
    EXPECT_EQ(out.bells, 1) << c.what;
    EXPECT_EQ(out.focus, c.focus) << c.what;
    // A failed computation leaves the sex as it was typed, where a successful one writes MALE or
    // FEMALE.
    EXPECT_EQ(out.sex, c.person.sex) << c.what;
  }
}

TEST_F(MissouriCalculatorTest, SetupLaysOutTheFormAndFillsTheLetterTable) {
  MemoryForm form("Missouri");
  {
    MissouriCalculator calculator(MissouriEntry());
    // The constructor leaves the letter table empty; Setup fills it with 28 entries.
    EXPECT_TRUE(calculator.Letters().empty());
    ASSERT_TRUE(calculator.Setup(form));
    EXPECT_EQ(calculator.Letters().size(), 28u);
    const testing::ExpectedScreen screen{
        .help = "MO.HLP",
        .title = "Missouri",
        .layout = {.rows = {{0, "Last Name:", kDesignFieldWidth},
                            {1, "First Name:", kDesignFieldWidth},
                            {2, "Middle Initial:", 1},
                            {3, "Date of Birth:", 9},
                            {4, "Sex:", 7},
                            {5, "License Number:", 20}},
                   .instructionsTop = 14,
                   .instructionsHeight = 4,
                   .instructions = " Enter a Name and Date of Birth (in the format mm/dd/yy) to\n obtain a "
                                   "Missouri Driver License number."},
        .focus = 0};
    testing::ExpectLayoutTable(calculator.Layout(), screen.layout);
    testing::ExpectFormLayout(calculator, form, screen);
    // The table is the screen's own: another screen's is empty until its
    // own set-up.
    MissouriCalculator other(MissouriEntry());
    EXPECT_TRUE(other.Letters().empty());
  }
}

// Another screen's letter table (a name lookup fills and releases one at
// every lookup, a closing Missouri screen drops its own) is no concern of
// this screen's computations.
TEST_F(MissouriCalculatorTest, OtherScreensLeaveTheLetterTableAlone) {
  MemoryForm form("Missouri");
  MissouriCalculator calculator(MissouriEntry());
  ASSERT_TRUE(calculator.Setup(form));
  const std::vector<std::string> fields = {"SMITH", "JOHN", "Q", "07/15/60", "M"};
  for (int i = 0; i < 5; ++i) form.SetText(i, fields[static_cast<std::size_t>(i)]);
  {
    // A default lookup reads the list of the current directory, so the test moves to the data
    // directory. The 744 for ROBIN depends on the list kept there.
    const testing::ScopedChdir in(std::filesystem::path(ZARN_SOURCE_DIR) / "data");
    FirstNameLookup names;
    EXPECT_EQ(names.FirstNameNumber("ROBIN"), 744);
    MemoryForm otherForm("Missouri");
    MissouriCalculator other(MissouriEntry());
    ASSERT_TRUE(other.Setup(otherForm));
  }
  // The block above has ended, so the other calculator and the name lookup are destroyed and the
  // old current directory is back.
  ASSERT_TRUE(calculator.Compute(form));
  EXPECT_EQ(form.Text(5), "S133-4687-5731-4471");
  EXPECT_EQ(calculator.Letters().size(), 28u);
}

// A computation without a set-up fills the table rather than number every
// letter as missing.
TEST_F(MissouriCalculatorTest, TableNotFilledYetIsFilledAtTheComputation) {
  MemoryForm form("Missouri");
  MissouriCalculator calculator(MissouriEntry());
  const std::vector<std::string> fields = {"SMITH", "JOHN", "Q", "07/15/60", "M"};
  for (int i = 0; i < 5; ++i) form.SetText(i, fields[static_cast<std::size_t>(i)]);
  // Setup was not called on this calculator, so the right number shows that Compute filled the
  // table itself.
  ASSERT_TRUE(calculator.Compute(form));
  EXPECT_EQ(form.Text(5), "S133-4687-5731-4471");
}

// Random bytes go into the fields to check the shape of what comes out, not its value.
TEST_F(MissouriCalculatorTest, HostileFieldsGiveAMarkerOrAWellFormedNumber) {
  std::mt19937 rng(4471);
  auto randomText = [&rng](std::size_t maxLength) {
    std::string text(std::uniform_int_distribution<std::size_t>(0, maxLength)(rng), '\0');
    for (char& c : text) c = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(rng));
    return text;
  };
  // Drawing from digits, separators and blanks at the two accepted lengths lets some dates pass
  // the checks. Fully random text would almost always end as INCOMPLETE.
  const std::string dateChars = "0123456789/- ";
  for (int round = 0; round < 5000; ++round) {
    std::string date(rng() % 2 ? 8 : 6, '0');
    for (char& c : date) c = dateChars[rng() % dateChars.size()];
    // About a quarter of the dates are arbitrary bytes of up to ten characters instead.
    if (rng() % 4 == 0) date = randomText(10);
    // Names of blanks and capitals reach the most negative and largest sums.
    std::string last = randomText(round % 200 == 0 ? 6000 : 8);
    if (rng() % 3 == 0) {
      for (char& c : last) c = rng() % 2 ? ' ' : static_cast<char>('A' + rng() % 26);
    }
    const Outcome out = Run({last, randomText(6), randomText(2), date, randomText(3)});
    // A refused input has no number to examine.
    if (out.result == "INCOMPLETE") continue;
    ASSERT_GE(out.result.size(), 3u);
    // Sixteen characters and three hyphens make at most 19.
    ASSERT_LE(out.result.size(), 19u);
    // Counting starts after the first character, which is copied from the last name and may be a
    // hyphen or another odd byte.
    EXPECT_EQ(std::count(out.result.begin() + 1, out.result.end(), '-'), 3) << out.result;
    for (std::size_t i = 1; i < out.result.size(); ++i) {
      const char c = out.result[i];
      EXPECT_TRUE((c >= '0' && c <= '9') || c == '-') << out.result;
    }
    EXPECT_TRUE(out.sex == "MALE" || out.sex == "FEMALE");
  }
}

}  // namespace
}  // namespace zarn
