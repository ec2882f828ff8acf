// The conversions shared by the name-and-birth-date calculators: the sound
// code, the date check, the three-digit form, numeric values, the letter
// table, the standard name layout and the acceptance step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "base/NumericValue.h"
#include "base/TextSlice.h"
#include "calculators/CheckBirthDate.h"
#include "calculators/LetterTable.h"
#include "calculators/NameForm.h"
#include "calculators/PadThree.h"
#include "calculators/SoundexCode.h"
#include "compute/EntryTable.h"
#include "compute/MemoryForm.h"
#include "tests/CalculatorHarness.h"

namespace zarn {
namespace {

const std::string kSquare(1, static_cast<char>(254));

struct SoundexCase {
  std::string name;
  std::string code;
};

TEST(SoundexCodeTest, CodesLastNames) {
  const std::vector<SoundexCase> cases = {
      {"SMITH", "S530"},
      {"MILLER", "M460"},
      {"LEE", "L000"},
      {"JACKSON", "J250"},
      {"O'BRIEN", "O165"},
      {"VAN DYKE", "V532"},  // the blank separates like a vowel
      {"ASHCRAFT", "A226"},  // H separates: S and C both coded
      {"SCHMIDT", "S253"},
      {"PFISTER", "P123"},  // the second letter is coded even when it sounds like the first
      {"LLOYD", "L430"},
      {"BURROUGHS", "B622"},
      {"BB", "B100"},
      {"SS", "S200"},
      {"SSS", "S200"},  // of a run only the last one counts
      {"TYMCZAK", "T522"},
      {"GUTIERREZ", "G362"},
      {"SMITH-JONES", "S532"},
      {"BCDFGHJ", "B231"},  // stops at four characters
      {"A", "A000"},
      {"", "0000"},
      {" SMITH", " 253"},  // a leading blank is kept as the first character
      {"smith", "s000"},   // small letters have no digits
      {"Smith", "S000"},
      {"SM1TH", "S530"},  // a digit separates like a vowel
      {"S" + kSquare + "S", "S200"},
      {kSquare + "SMITH", kSquare + "253"},
      {"BRRR", "B600"},
      {"WHW", "W000"},
      {std::string(1, '\0') + "BC", std::string(1, '\0') + "120"},
      {std::string(5000, 'Z'), "Z200"},
  };
  for (const SoundexCase& c : cases) {
    EXPECT_EQ(SoundexCode(c.name), c.code) << "name " << c.name;
    EXPECT_EQ(SoundexChars(c.name).View(), c.code) << "name " << c.name;
  }
}

TEST(SoundexCodeTest, EveryByteGivesFourCharacters) {
  for (int first = 0; first < 256; ++first) {
    for (int second = 0; second < 256; ++second) {
      const std::string name = {static_cast<char>(first), static_cast<char>(second), 'R'};
      const std::string code = SoundexCode(name);
      ASSERT_EQ(code.size(), 4u);
      EXPECT_EQ(code[0], name[0]);
    }
  }
}

struct DateCase {
  std::string typed;
  int accepted;
  std::string after;  // the field's text afterwards
};

TEST(CheckBirthDateTest, AcceptsRewritesOrRejects) {
  const std::vector<DateCase> cases = {
      {"071560", 1, "07/15/60"},
      {"07/15/60", 1, "07/15/60"},
      {"07-15-60", 1, "07-15-60"},
      {"07/15-60", 1, "07/15-60"},
      {"12/31/99", 1, "12/31/99"},
      {"12/31/60", 1, "12/31/60"},
      {"02/29/61", 1, "02/29/61"},  // the year does not tell a leap year
      {"01/31/60", 1, "01/31/60"},
      {"04/30/60", 1, "04/30/60"},
      {"01/01/00", 1, "01/01/00"},
      // The separators stand at characters 3 and 6, digits everywhere else.
      {"12311999", 0, "12311999"},  // not 12/11/99
      {"1/2/1960", 0, "1/2/1960"},
      {"7/15/600", 0, "7/15/600"},
      {"-1/15/60", 0, "-1/15/60"},
      {"07/-1/60", 0, "07/-1/60"},
      {"07/15/-6", 0, "07/15/-6"},
      {"--------", 0, "--------"},
      {"07//1560", 0, "07//1560"},
      // The day must exist in its month.
      {"000000", 0, "00/00/00"},
      {"00/00/60", 0, "00/00/60"},
      {"00/15/60", 0, "00/15/60"},
      {"07/00/60", 0, "07/00/60"},
      {"02/30/60", 0, "02/30/60"},
      {"02/31/60", 0, "02/31/60"},
      {"04/31/60", 0, "04/31/60"},
      {"06/31/60", 0, "06/31/60"},
      {"09/31/60", 0, "09/31/60"},
      {"11/31/60", 0, "11/31/60"},
      {"023060", 0, "02/30/60"},        // rewritten, then rejected
      {"7/15/60", 0, "7/15/60"},        // seven characters
      {"07/15/1960", 0, "07/15/1960"},  // ten characters
      {"0715600", 0, "0715600"},
      {"07156", 0, "07156"},
      {"", 0, ""},
      {"13/01/60", 0, "13/01/60"},
      {"12/32/60", 0, "12/32/60"},
      {"12345678", 0, "12345678"},  // day 45
      {"07A560", 0, "07A560"},      // a letter among six characters: not rewritten
      {"07/15/6", 0, "07/15/6"},
      {"131560", 0, "13/15/60"},  // rewritten, then rejected
      {"123260", 0, "12/32/60"},
      {"07.15.60", 0, "07.15.60"},
      {"07 15 60", 0, "07 15 60"},
      {"07/15/6" + kSquare, 0, "07/15/6" + kSquare},
      {"0715-6", 0, "0715-6"},  // six characters must all be digits
      {std::string(8, '\0'), 0, std::string(8, '\0')},
      {std::string(3000, '1'), 0, std::string(3000, '1')},
  };
  for (const DateCase& c : cases) {
    MemoryForm form;
    form.SetText(kDateField, c.typed);
    form.SetFocus(0);
    EXPECT_EQ(CheckBirthDate(form), c.accepted) << "date " << c.typed;
    EXPECT_EQ(form.Text(kDateField), c.after) << "date " << c.typed;
    EXPECT_EQ(form.Bells(), c.accepted ? 0 : 1) << "date " << c.typed;
    EXPECT_EQ(form.FocusedField(), c.accepted ? 0 : kDateField) << "date " << c.typed;
  }
}

TEST(CheckBirthDateTest, TellsAWrongFormFromADateThatNamesNoDay) {
  const struct {
    const char* typed;
    BirthDateVerdict verdict;
  } cases[] = {
      {"07/15/60", BirthDateVerdict::Accepted},  {"071560", BirthDateVerdict::Accepted},
      {"12311999", BirthDateVerdict::WrongForm}, {"13/01/60", BirthDateVerdict::WrongForm},
      {"12/32/60", BirthDateVerdict::WrongForm}, {"7/15/60", BirthDateVerdict::WrongForm},
      {"02/30/60", BirthDateVerdict::NoSuchDay}, {"00/15/60", BirthDateVerdict::NoSuchDay},
      {"07/00/60", BirthDateVerdict::NoSuchDay}, {"043160", BirthDateVerdict::NoSuchDay},
  };
  for (const auto& c : cases) {
    MemoryForm form;
    form.SetText(kDateField, c.typed);
    EXPECT_EQ(CheckBirthDateVerdict(form), c.verdict) << c.typed;
    EXPECT_EQ(form.Bells(), c.verdict == BirthDateVerdict::Accepted ? 0 : 1) << c.typed;
  }
}

// PadThree as the rule reads: the decimal form, then its last digit after
// "00", or "0" before it, or its last three digits.
std::string ReferencePadThree(int16_t n) {
  const std::string digits = std::to_string(n);
  if (n < 10) return "00" + digits.substr(digits.size() - 1);
  if (n < 100) return "0" + digits;
  return digits.substr(digits.size() - 3);
}

TEST(PadThreeTest, EverySixteenBitNumber) {
  for (int n = INT16_MIN; n <= INT16_MAX; ++n) {
    ASSERT_EQ(PadThree(static_cast<int16_t>(n)), ReferencePadThree(static_cast<int16_t>(n))) << n;
    ASSERT_EQ(PadThreeDigits(static_cast<int16_t>(n)).View(), ReferencePadThree(static_cast<int16_t>(n)))
        << n;
  }
}

TEST(PadThreeTest, ThreeDigits) {
  const std::vector<std::pair<int16_t, std::string>> cases = {
      {0, "000"},   {7, "007"},   {9, "009"},   {10, "010"},    {42, "042"},        {99, "099"},
      {100, "100"}, {460, "460"}, {999, "999"}, {1000, "000"},  {1234, "234"},      {-1, "001"},
      {-10, "000"}, {-25, "005"}, {-39, "009"}, {32767, "767"}, {INT16_MIN, "008"},
  };
  for (const auto& [n, text] : cases) EXPECT_EQ(PadThree(n), text) << "n " << n;
}

TEST(NumericValueTest, NumberTheTextBeginsWith) {
  const std::vector<std::pair<std::string, double>> cases = {
      {"7/", 7},    {"/7", 0},   {"-1", -1},   {"", 0},    {"12", 12},         {"  12", 12},
      {" -5", -5},  {"-", 0},    {"--1", 0},   {"- 5", 0}, {"1-", 1},          {"007", 7},
      {"12AB", 12}, {"AB12", 0}, {"12.5", 12}, {"+3", 0},  {kSquare + "1", 0},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(NumericValue(text), value) << "text " << text;
}

TEST(NumericValueTest, SixteenBitValueIsClampedNeverUndefined) {
  const std::vector<std::pair<std::string, int16_t>> cases = {
      {"32767", 32767},
      {"32768", 32767},
      {"-32768", -32768},
      {"-32769", -32768},
      {std::string(400, '9'), 32767},  // beyond the range of a double too
      {"-" + std::string(400, '9'), -32768},
      {"07", 7},
      {"-9", -9},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(NumericValue16(text), value) << "text " << text;
}

TEST(NumericValueTest, SixteenBitValueIsTheRoundedDoubleOnRandomTexts) {
  // Texts of blanks, minus signs, digits (runs of every length around the
  // fifteen that are added up as whole numbers) and other bytes.
  std::mt19937 random(160);
  const std::string alphabet = "0123456789 -x.";
  for (int round = 0; round < 100000; ++round) {
    std::string text;
    if (round % 3 == 0) text += std::string(random() % 3, ' ');
    if (round % 2 == 0) text += '-';
    text += std::string(random() % 20, '9');
    for (char& c : text) {
      if (c == '9') c = static_cast<char>('0' + random() % 10);
    }
    const std::size_t tail = random() % 4;
    for (std::size_t k = 0; k < tail; ++k) text += alphabet[random() % alphabet.size()];
    const double rounded = std::nearbyint(NumericValue(text));
    const auto expected = static_cast<int16_t>(std::clamp(rounded, double{INT16_MIN}, double{INT16_MAX}));
    ASSERT_EQ(NumericValue16(text), expected) << text;
  }
}

TEST(NumericValueTest, EveryTwoByteTextGivesTheRoundedDouble) {
  // Two digits are read at once; every other pair of bytes (a blank, a
  // sign, a digit and a letter, ...) is read by the scan. Both must give
  // the general rule's value, and the scan alone must too.
  for (int first = 0; first < 256; ++first) {
    for (int second = 0; second < 256; ++second) {
      const std::string text = {static_cast<char>(first), static_cast<char>(second)};
      const double rounded = std::nearbyint(NumericValue(text));
      const auto expected = static_cast<int16_t>(std::clamp(rounded, double{INT16_MIN}, double{INT16_MAX}));
      ASSERT_EQ(NumericValue16(text), expected) << first << ' ' << second;
      ASSERT_EQ(NumericValue16Scan(text), expected) << first << ' ' << second;
    }
  }
  EXPECT_EQ(NumericValue16("42"), 42);
  EXPECT_EQ(NumericValue16("4x"), 4);
  EXPECT_EQ(NumericValue16(" 4"), 4);
  EXPECT_EQ(NumericValue16("-4"), -4);
  EXPECT_EQ(NumericValue16("x4"), 0);
}

TEST(NumericValueTest, NumberTextHasLeadingBlankWhenNotNegative) {
  EXPECT_EQ(NumberText(0), " 0");
  EXPECT_EQ(NumberText(5), " 5");
  EXPECT_EQ(NumberText(-5), "-5");
  EXPECT_EQ(NumberText(123456789012LL), " 123456789012");
}

TEST(TextSliceTest, PiecesBeyondTheEndAreShortOrEmpty) {
  EXPECT_EQ(MidText("07/15/60", 1, 2), "07");
  EXPECT_EQ(MidText("07/15/60", 4, 2), "15");
  EXPECT_EQ(MidText("07/15/60", 8, 2), "0");
  EXPECT_EQ(MidText("07/15/60", 9, 2), "");
  EXPECT_EQ(MidText("07/15/60", 0, 2), "");
  EXPECT_EQ(MidText("", 1, 1), "");
  EXPECT_EQ(RightText("07/15/60", 2), "60");
  EXPECT_EQ(RightText("7", 2), "7");
  EXPECT_EQ(RightText("", 1), "");
  EXPECT_EQ(CharAt("AB", 2), 'B');
  EXPECT_EQ(CharAt("AB", 3), '\0');
  EXPECT_EQ(CharAt("AB", 0), '\0');
}

TEST(LetterTableTest, BlankThenTheAlphabetThenNothing) {
  LetterTableEntries LetterTable;
  FillLetterTable(LetterTable);
  ASSERT_EQ(LetterTable.size(), 28u);
  EXPECT_EQ(LetterTable[0], " ");
  for (int k = 1; k <= 26; ++k) {
    EXPECT_EQ(LetterTable[static_cast<std::size_t>(k)], std::string(1, static_cast<char>('A' + k - 1)));
    EXPECT_EQ(FindInLetterTable(LetterTable, static_cast<char>('A' + k - 1)), k);
  }
  EXPECT_EQ(LetterTable[27], "");
  EXPECT_EQ(FindInLetterTable(LetterTable, ' '), 0);
  for (char c : {'a', 'z', '0', '-', '\'', '\0', static_cast<char>(254), static_cast<char>(128)}) {
    EXPECT_EQ(FindInLetterTable(LetterTable, c), -1)
        << "code " << static_cast<int>(static_cast<unsigned char>(c));
  }
  ReleaseLetterTable(LetterTable);
  EXPECT_TRUE(LetterTable.empty());
  EXPECT_EQ(FindInLetterTable(LetterTable, 'A'), -1);
  // Filled again after a release, and filled twice, it is the same table.
  FillLetterTable(LetterTable);
  FillLetterTable(LetterTable);
  ASSERT_EQ(LetterTable.size(), 28u);
  EXPECT_EQ(LetterTable[0], " ");
  EXPECT_EQ(LetterTable[26], "Z");
  EXPECT_EQ(LetterTable[27], "");
}

TEST(LetterTableTest, LetterIndexIsThePositionAmongTheLettersOfTheFilledTable) {
  // Every byte: its index among entries 1 to 26 of the filled table, or 0.
  LetterTableEntries LetterTable;
  FillLetterTable(LetterTable);
  for (int code = 0; code < 256; ++code) {
    const auto c = static_cast<char>(code);
    int position = 0;
    for (int k = 1; k <= 26; ++k) {
      if (LetterTable[static_cast<std::size_t>(k)] == std::string_view(&c, 1)) position = k;
    }
    EXPECT_EQ(LetterIndex(c), position) << "code " << code;
  }
}

class NameFormTest : public ::testing::Test {};

TEST_F(NameFormTest, LayoutWithResultWidthByDataFile) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"FL.DAT", 15}, {"IL.DAT", 18}, {"WI.DAT", 18}, {"MO.DAT", 20}, {"MD.DAT", kDesignFieldWidth}, {"", 42},
  };
  for (const auto& [dat, width] : cases) {
    SCOPED_TRACE(dat);
    const Entry entry{"Somewhere", dat.c_str(), EntryKind::Calculator};
    const FormLayout expected{.rows = {{0, "Last Name:", kDesignFieldWidth},
                                       {1, "First Name:", kDesignFieldWidth},
                                       {2, "Middle Initial:", 1},
                                       {3, "Date of Birth:", 9},
                                       {4, "Sex:", 7},
                                       {5, "License Number:", width}},
                              .instructionsTop = 14,
                              .instructionsHeight = 4,
                              .instructions = "line one\nline two"};
    const FormLayout layout = NameFormLayout(entry, "line one\nline two");
    testing::ExpectLayoutTable(layout, expected);

    MemoryForm form("Somewhere");
    ApplyFormLayout(form, layout);
    form.ShowForm();
    EXPECT_EQ(form.Width(5), width);
    EXPECT_EQ(form.Title(), "Somewhere");
    EXPECT_FALSE(form.InfoVisible());
    EXPECT_TRUE(form.Shown());
    EXPECT_EQ(form.FocusedField(), 0);
    const char* captions[] = {
        "Last Name:", "First Name:", "Middle Initial:", "Date of Birth:", "Sex:", "License Number:"};
    for (int i = 0; i < kFieldCount; ++i) {
      EXPECT_EQ(form.Label(i), captions[i]);
      EXPECT_TRUE(form.LabelVisible(i));
      EXPECT_TRUE(form.FieldVisible(i));
    }
    EXPECT_EQ(form.Width(0), kDesignFieldWidth);
    EXPECT_EQ(form.Width(1), kDesignFieldWidth);
    EXPECT_EQ(form.Width(2), 1);
    EXPECT_EQ(form.Width(3), 9);
    EXPECT_EQ(form.Width(4), 7);
    EXPECT_EQ(form.Label(kInstructionsLabel), "line one\nline two");
    EXPECT_TRUE(form.LabelVisible(kInstructionsLabel));
    EXPECT_EQ(form.LabelAt(kInstructionsLabel).top, 14);
    EXPECT_EQ(form.LabelAt(kInstructionsLabel).height, 4);
  }
}

struct AcceptCase {
  const char* what;
  std::vector<std::string> fields;  // TEXT2(0) to TEXT2(5)
  bool accepted;
  int bells;
  int focus;           // the focus starts on TEXT2(5)
  std::string result;  // TEXT2(5) afterwards
};

TEST_F(NameFormTest, AcceptNameInputReportsTheFirstMissingRequiredField) {
  const std::vector<AcceptCase> cases = {
      {"complete", {"SMITH", "JOHN", "Q", "07/15/60", "M", "old"}, true, 0, 5, "OLD"},
      {"no last name", {"", "JOHN", "Q", "07/15/60", "M", ""}, false, 1, 0, "INCOMPLETE"},
      {"no first name", {"SMITH", "", "Q", "07/15/60", "M", ""}, false, 1, 1, "INCOMPLETE"},
      {"no middle initial", {"SMITH", "JOHN", "", "07/15/60", "M", ""}, true, 0, 2, ""},
      {"no middle, no sex", {"SMITH", "JOHN", "", "07/15/60", "", ""}, true, 0, 2, ""},
      {"no middle, no date", {"SMITH", "JOHN", "", "", "M", ""}, false, 1, 3, "INCOMPLETE"},
      {"no date", {"SMITH", "JOHN", "Q", "", "M", ""}, false, 1, 3, "INCOMPLETE"},
      {"no sex", {"SMITH", "JOHN", "Q", "07/15/60", "", ""}, false, 1, 4, "INCOMPLETE"},
      {"bad date", {"SMITH", "JOHN", "Q", "13/01/60", "M", ""}, false, 1, 3, "INCOMPLETE"},
      {"last and first empty", {"", "", "", "", "", ""}, false, 1, 0, "INCOMPLETE"},
  };
  for (const AcceptCase& c : cases) {
    MemoryForm form;
    for (int i = 0; i < kFieldCount; ++i) form.SetText(i, c.fields[static_cast<std::size_t>(i)]);
    form.SetFocus(5);
    EXPECT_EQ(AcceptNameInput(form, {0, 1, 3, 4}, 5), c.accepted) << c.what;
    EXPECT_EQ(form.Bells(), c.bells) << c.what;
    EXPECT_EQ(form.FocusedField(), c.focus) << c.what;
    EXPECT_EQ(form.Text(5), c.result) << c.what;
  }
}

TEST_F(NameFormTest, AcceptNameInputUppercasesAllButTheDate) {
  MemoryForm form;
  const std::vector<std::string> typed = {"smith", "john", "q", "07/15/60", "male", "x"};
  for (int i = 0; i < kFieldCount; ++i) form.SetText(i, typed[static_cast<std::size_t>(i)]);
  EXPECT_TRUE(AcceptNameInput(form, {0, 1, 3, 4}, 5));
  const std::vector<std::string> expected = {"SMITH", "JOHN", "Q", "07/15/60", "MALE", "X"};
  for (int i = 0; i < kFieldCount; ++i) EXPECT_EQ(form.Text(i), expected[static_cast<std::size_t>(i)]);
}

}  // namespace
}  // namespace zarn
