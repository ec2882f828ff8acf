#include "calculators/ThreeStateCalculator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "calculators/FirstNameNumber.h"
#include "compute/EntryTable.h"
#include "compute/MemoryForm.h"
#include "tests/CalculatorHarness.h"
#include "tests/ScratchDir.h"

namespace zarn {
namespace {

using testing::ReadBytes;
using testing::ScopedChdir;
using testing::ScratchDir;

const std::filesystem::path kShippedData = std::filesystem::path(ZARN_SOURCE_DIR) / "data";

struct Input {
  std::string last;
  std::string first;
  std::string middle;
  std::string date;
};

void Fill(MemoryForm& form, const Input& in) {
  form.SetText(kThreeStateLastName, in.last);
  form.SetText(kThreeStateFirstName, in.first);
  form.SetText(kThreeStateMiddleName, in.middle);
  form.SetText(kThreeStateDate, in.date);
  form.SetText(kThreeStateResult, "");
}

const Entry& StateEntry(const char* listText) { return *FindEntry(listText); }

// The screen of a state: the name layout with a middle name as wide as the
// first name, the licence number in row 4, row 5 hidden and the instructions
// one row up.
testing::ExpectedScreen ThreeStateScreen(const std::string& entry, const std::string& help) {
  return {
      .help = help,
      .title = entry,
      .layout = {.rows = {{kThreeStateLastName, "Last Name:", kDesignFieldWidth},
                          {kThreeStateFirstName, "First Name:", kDesignFieldWidth},
                          {kThreeStateMiddleName, "Middle Name:", kDesignFieldWidth},
                          {kThreeStateDate, "Date of Birth:", 9},
                          {kThreeStateResult, "License Number:", 18}},
                 .instructionsTop = 13,
                 .instructionsHeight = 4,
                 .instructions = " Enter a Name and Date of Birth (in the format mm/dd/yy) to\n obtain a " +
                                 entry + " Driver License number."},
      .focus = kThreeStateLastName};
}

class ThreeStateCalculatorTest : public ::testing::Test {
 protected:
};

TEST_F(ThreeStateCalculatorTest, SetupLaysOutTheFormForEachState) {
  struct Case {
    const char* entry;
    const char* datFile;
    const char* help;
  };
  const Case cases[] = {
      {"Maryland", "MD.DAT", "MD.HLP"},
      {"Michigan", "MI.DAT", "MI.HLP"},
      {"Minnesota", "MN.DAT", "MN.HLP"},
  };
  const ScopedChdir in(kShippedData);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    ASSERT_STREQ(StateEntry(c.entry).datFile, c.datFile);
    MemoryForm form(c.entry);
    ThreeStateCalculator calc(StateEntry(c.entry));
    ASSERT_TRUE(calc.Setup(form));
    EXPECT_TRUE(form.FileErrors().empty());

    const testing::ExpectedScreen screen = ThreeStateScreen(c.entry, c.help);
    testing::ExpectLayoutTable(ThreeStateCalculator::Layout(c.entry), screen.layout);
    testing::ExpectFormLayout(calc, form, screen);
  }
}

struct ComputeCase {
  const char* what;
  Input in;
  std::string result;
  int bells;
  int focus;  // the field whose text is selected afterwards
};

void RunComputeCases(const ComputeCase* begin, const ComputeCase* end) {
  const ScopedChdir in(kShippedData);
  MemoryForm form("Maryland");
  ThreeStateCalculator calc(StateEntry("Maryland"));
  ASSERT_TRUE(calc.Setup(form));
  for (const ComputeCase* c = begin; c != end; ++c) {
    SCOPED_TRACE(c->what);
    Fill(form, c->in);
    form.SetFocus(kThreeStateLastName);
    form.ResetBells();
    EXPECT_TRUE(calc.Compute(form));
    EXPECT_EQ(form.Text(kThreeStateResult), c->result);
    EXPECT_EQ(form.Bells(), c->bells);
    EXPECT_EQ(form.FocusedField(), c->focus);
    EXPECT_TRUE(form.FileErrors().empty());
  }
}

TEST_F(ThreeStateCalculatorTest, BuildsTheNumberFromTheNamesAndTheDate) {
  const ComputeCase cases[] = {
      {"built-in first and middle names",
       {"SMITH", "JOHN", "WILLIAM", "07/15/60"},
       "S-530-429-887-559",
       0,
       4},
      {"built-in first name, no middle name", {"SMITH", "JOHN", "", "07/15/60"}, "S-530-429-000-559", 0, 2},
      {"small letters are upper-cased", {"smith", "john", "william", "07/15/60"}, "S-530-429-887-559", 0, 4},
      {"six-digit date", {"SMITH", "JOHN", "WILLIAM", "071560"}, "S-530-429-887-559", 0, 4},
      {"dashes in the date", {"SMITH", "JOHN", "WILLIAM", "07-15-60"}, "S-530-429-887-559", 0, 4},
      {"sound code of the last name", {"O'BRIEN", "AARON", "ELLEN", "01/02/70"}, "O-165-028-214-007", 0, 4},
      {"vowel-separated sound code", {"ASHCRAFT", "JILL", "MARY", "02/27/70"}, "A-226-414-587-151", 0, 4},
      {"short last name", {"LEE", "LINDA", "LOUISE", "11/24/70"}, "L-000-522-549-898", 0, 4},
      {"two-letter beginning", {"JACKSON", "EASTMAN", "BENNETT", "01/09/70"}, "J-250-162-085-027", 0, 4},
      {"three-letter beginning, next letter as middle",
       {"MILLER", "LOUISE", "", "01/10/70"},
       "M-460-549-009-030",
       0,
       2},
      {"two-letter beginning, next letter as middle",
       {"MILLER", "LINDA", "", "01/11/70"},
       "M-460-522-014-032",
       0,
       2},
      {"entry matched whole", {"MILLER", "LOU", "", "12/31/70"}, "M-460-549-000-998", 0, 2},
      {"longer than a built-in name", {"MILLER", "JOHNNY", "", "12/31/70"}, "M-460-429-014-998", 0, 2},
      {"hyphen after the entry", {"MILLER", "JO-ANN", "", "03/01/70"}, "M-460-420-000-159", 0, 2},
      {"blank after the entry", {"MILLER", "MARY ANN", "", "03/01/70"}, "M-460-587-000-159", 0, 2},
      {"next letter after a two-letter entry",
       {"MILLER", "ROBIN", "", "03/01/70"},
       "M-460-744-002-159",
       0,
       2},
      {"a first name no entry begins", {"MILLER", "'AL", "", "03/01/70"}, "M-460-000-000-159", 0, 2},
      {"middle name no entry begins", {"MILLER", "JOHN", "-", "03/01/70"}, "M-460-429-000-159", 0, 4},
      {"February 29", {"MILLER", "JOHN", "X", "02/29/60"}, "M-460-429-919-156", 0, 4},
  };
  RunComputeCases(std::begin(cases), std::end(cases));
}

TEST_F(ThreeStateCalculatorTest, MarksInputThatGivesNoNumber) {
  const ComputeCase cases[] = {
      {"no last name", {"", "JOHN", "", "07/15/60"}, "INCOMPLETE", 1, 0},
      {"no first name", {"SMITH", "", "", "07/15/60"}, "INCOMPLETE", 1, 1},
      {"no date of birth, no middle name", {"SMITH", "JOHN", "", ""}, "INCOMPLETE", 1, 3},
      {"no date of birth", {"SMITH", "JOHN", "W", ""}, "INCOMPLETE", 1, 3},
      {"month above 12", {"SMITH", "JOHN", "W", "13/01/60"}, "INCOMPLETE", 1, 3},
      {"day above 31", {"SMITH", "JOHN", "W", "12/32/60"}, "INCOMPLETE", 1, 3},
      // A date must be written mm/dd/yy or mm-dd-yy (or mmddyy).
      {"eight digits", {"SMITH", "JOHN", "W", "12311999"}, "INCOMPLETE", 1, 3},
      {"separators elsewhere", {"MILLER", "JOHN", "X", "1/2/1960"}, "INCOMPLETE", 1, 3},
      {"month not a number", {"SMITH", "JOHN", "W", "//15/60-"}, "INCOMPLETE", 1, 3},
      {"negative month", {"SMITH", "JOHN", "W", "-1/15/60"}, "INCOMPLETE", 1, 3},
      {"negative day", {"SMITH", "JOHN", "W", "01/-5/60"}, "INCOMPLETE", 1, 3},
      // A date of that form that names no day has no code.
      {"month 0", {"SMITH", "JOHN", "W", "00/15/60"}, kThreeStateBadDate, 1, 3},
      {"month and day 0", {"SMITH", "JOHN", "W", "00/00/60"}, kThreeStateBadDate, 1, 3},
      {"day 0", {"MILLER", "JOHN", "X", "01/00/60"}, kThreeStateBadDate, 1, 3},
      {"day the month does not have", {"MILLER", "JOHN", "X", "02/30/60"}, kThreeStateBadDate, 1, 3},
      {"April 31", {"MILLER", "JOHN", "X", "04/31/60"}, kThreeStateBadDate, 1, 3},
      {"six digits, February 31", {"MILLER", "JOHN", "X", "023160"}, kThreeStateBadDate, 1, 3},
  };
  RunComputeCases(std::begin(cases), std::end(cases));
}

TEST_F(ThreeStateCalculatorTest, RepeatedInputsReuseTheForm) {
  const ScopedChdir in(kShippedData);
  MemoryForm form("Michigan");
  ThreeStateCalculator calc(StateEntry("Michigan"));
  ASSERT_TRUE(calc.Setup(form));
  Fill(form, {"SMITH", "ROBIN", "", "07/15/60"});
  ASSERT_TRUE(calc.Compute(form));
  EXPECT_EQ(form.Text(kThreeStateResult), "S-530-744-002-559");
  // The middle name is typed now; the result field holds the last number.
  form.SetText(kThreeStateMiddleName, "ROBERT");
  form.SetFocus(kThreeStateMiddleName);
  ASSERT_TRUE(calc.Compute(form));
  EXPECT_EQ(form.Text(kThreeStateResult), "S-530-744-745-559");
  EXPECT_EQ(form.FocusedField(), kThreeStateMiddleName);
}

// A scratch directory with the shipped data files, to be spoilt by a case.
class ThreeStateFilesTest : public ThreeStateCalculatorTest {
 protected:
  void SetUp() override {
    ThreeStateCalculatorTest::SetUp();
    dir_.Write(kMonthDayFile, ReadBytes(kShippedData / kMonthDayFile));
    dir_.Write(kNameListFile, ReadBytes(kShippedData / kNameListFile));
  }
  ScratchDir dir_;
};

TEST_F(ThreeStateFilesTest, UnreadableMonthDayTableClosesTheScreen) {
  struct Case {
    const char* what;
    bool present;
    bool directory;
    std::string bytes;
    std::string error;
  };
  const std::string table = ReadBytes(kShippedData / kMonthDayFile);
  ASSERT_EQ(table.size(), 768u);
  const Case cases[] = {
      {"missing", false, false, "", "File not found"},
      {"a directory", true, true, "", "Permission denied"},
      {"empty", true, false, "", kShortTableError},
      {"one byte short", true, false, table.substr(0, 767), kShortTableError},
      {"eleven records", true, false, table.substr(0, 704), kShortTableError},
  };
  const ScopedChdir in(dir_.Path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(dir_.Path() / kMonthDayFile);
    if (c.directory) {
      std::filesystem::create_directory(dir_.Path() / kMonthDayFile);
    } else if (c.present) {
      dir_.Write(kMonthDayFile, c.bytes);
    }
    MemoryForm form("Minnesota");
    ThreeStateCalculator calc(StateEntry("Minnesota"));
    EXPECT_FALSE(calc.Setup(form));
    ASSERT_EQ(form.FileErrors().size(), 1u);
    EXPECT_EQ(form.FileErrors()[0].fileName, "THREE.DAT");
    EXPECT_EQ(form.FileErrors()[0].errorText, c.error);
    // The form is laid out and on screen before the table is read, so the
    // error shows over it.
    testing::ExpectFormLayout(calc, form, ThreeStateScreen("Minnesota", "MN.HLP"));
  }
}

TEST_F(ThreeStateFilesTest, TableCodesAreTakenAsTheyStand) {
  struct Case {
    const char* what;
    int16_t code;
    std::string digits;
  };
  const Case cases[] = {
      {"code above 999", 1234, "234"},
      {"negative code", -7, "007"},
      {"lowest code", INT16_MIN, "008"},
      {"highest code", INT16_MAX, "767"},
  };
  const ScopedChdir in(dir_.Path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string table(768, '\0');
    const auto u = static_cast<uint16_t>(c.code);
    const std::size_t at = 6 * 64 + 2 * 15;  // July 15
    table[at] = static_cast<char>(u & 0xff);
    table[at + 1] = static_cast<char>(u >> 8);
    dir_.Write(kMonthDayFile, table + "bytes after the twelve records are not read");
    MemoryForm form("Maryland");
    ThreeStateCalculator calc(StateEntry("Maryland"));
    ASSERT_TRUE(calc.Setup(form));
    Fill(form, {"SMITH", "JOHN", "WILLIAM", "07/15/60"});
    ASSERT_TRUE(calc.Compute(form));
    EXPECT_EQ(form.Text(kThreeStateResult), "S-530-429-887-" + c.digits);
  }
}

TEST_F(ThreeStateFilesTest, UnreadableNameListClosesTheScreen) {
  struct Case {
    const char* what;
    Input in;
    bool directory;
    std::string error;
  };
  const Case cases[] = {
      {"built-in first name", {"SMITH", "JOHN", "WILLIAM", "07/15/60"}, false, "File not found"},
      {"first name from the list", {"SMITH", "ROBIN", "", "07/15/60"}, false, "File not found"},
      {"list is a directory", {"SMITH", "JOHN", "", "07/15/60"}, true, "Permission denied"},
  };
  const ScopedChdir in(dir_.Path());
  for (const Case& c : cases) {
    for (const bool once : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (once ? ", read once" : ", read at every lookup"));
      std::filesystem::remove_all(dir_.Path() / kNameListFile);
      if (c.directory) std::filesystem::create_directory(dir_.Path() / kNameListFile);
      MemoryForm form("Maryland");
      ThreeStateCalculator calc(StateEntry("Maryland"), {}, {.readDataFilesOnce = once});
      ASSERT_TRUE(calc.Setup(form));
      Fill(form, c.in);
      EXPECT_FALSE(calc.Compute(form));
      ASSERT_EQ(form.FileErrors().size(), 1u);
      EXPECT_EQ(form.FileErrors()[0].fileName, "MDMIMN.DAT");
      EXPECT_EQ(form.FileErrors()[0].errorText, c.error);
      EXPECT_EQ(form.Text(kThreeStateResult), "") << "no number is written after a file error";
    }
  }
}

// A name list of 999 filler lines with ROB on the given line.
std::string ListWithRobOn(int line) {
  std::string list;
  for (int k = 1; k <= 999; ++k) list += (k == line ? "ROB" : "#") + std::string("\r\n");
  return list;
}

// The screen reads the name list at every lookup: a list changed while the
// screen is open takes effect at the next input, a removed one closes it.
TEST_F(ThreeStateFilesTest, TheScreenRereadsAChangedNameListAtTheNextLookup) {
  const ScopedChdir in(dir_.Path());
  MemoryForm form("Maryland");
  ThreeStateCalculator calc(StateEntry("Maryland"));
  ASSERT_TRUE(calc.Setup(form));
  Fill(form, {"SMITH", "ROBIN", "", "07/15/60"});
  ASSERT_TRUE(calc.Compute(form));
  EXPECT_EQ(form.Text(kThreeStateResult), "S-530-744-002-559");

  dir_.Write(kNameListFile, ListWithRobOn(600));
  Fill(form, {"SMITH", "ROBIN", "", "07/15/60"});
  ASSERT_TRUE(calc.Compute(form));
  EXPECT_EQ(form.Text(kThreeStateResult), "S-530-600-009-559");

  std::filesystem::remove(dir_.Path() / kNameListFile);
  Fill(form, {"SMITH", "ROBIN", "", "07/15/60"});
  EXPECT_FALSE(calc.Compute(form));
  ASSERT_EQ(form.FileErrors().size(), 1u);
  EXPECT_EQ(form.FileErrors()[0].errorText, "File not found");
}

// A calculator that reads its data files once keeps the list of its first
// lookup; a failed first read is tried again at the next lookup.
TEST_F(ThreeStateFilesTest, AReadOnceCalculatorKeepsTheListOfItsFirstLookup) {
  const ScopedChdir in(dir_.Path());
  MemoryForm form("Maryland");
  ThreeStateCalculator calc(StateEntry("Maryland"), {}, {.readDataFilesOnce = true});
  ASSERT_TRUE(calc.Setup(form));
  Fill(form, {"SMITH", "ROBIN", "", "07/15/60"});
  ASSERT_TRUE(calc.Compute(form));
  EXPECT_EQ(form.Text(kThreeStateResult), "S-530-744-002-559");

  dir_.Write(kNameListFile, ListWithRobOn(600));
  Fill(form, {"SMITH", "ROBIN", "ROBERT", "07/15/60"});
  ASSERT_TRUE(calc.Compute(form));
  EXPECT_EQ(form.Text(kThreeStateResult), "S-530-744-745-559");
  std::filesystem::remove(dir_.Path() / kNameListFile);
  Fill(form, {"SMITH", "ROBIN", "", "07/15/60"});
  ASSERT_TRUE(calc.Compute(form));
  EXPECT_EQ(form.Text(kThreeStateResult), "S-530-744-002-559");
  EXPECT_TRUE(form.FileErrors().empty());

  MemoryForm later("Maryland");
  ThreeStateCalculator late(StateEntry("Maryland"), {}, {.readDataFilesOnce = true});
  ASSERT_TRUE(late.Setup(later));
  Fill(later, {"SMITH", "ROBIN", "", "07/15/60"});
  EXPECT_FALSE(late.Compute(later));
  EXPECT_EQ(later.FileErrors().size(), 1u);
  dir_.Write(kNameListFile, ListWithRobOn(600));
  Fill(later, {"SMITH", "ROBIN", "", "07/15/60"});
  ASSERT_TRUE(late.Compute(later));
  EXPECT_EQ(later.Text(kThreeStateResult), "S-530-600-009-559");
}

// The data files come from the directory the calculator is given, whatever
// the current directory, their names matched without regard to case.
TEST_F(ThreeStateFilesTest, DataFilesComeFromTheGivenDirectory) {
  ScratchDir elsewhere;
  const ScopedChdir in(elsewhere.Path());
  for (const bool once : {false, true}) {
    SCOPED_TRACE(once ? "read once" : "read at every lookup");
    MemoryForm form("Maryland");
    ThreeStateCalculator calc(StateEntry("Maryland"), kShippedData.string(), {.readDataFilesOnce = once});
    ASSERT_TRUE(calc.Setup(form));
    Fill(form, {"SMITH", "JOHN", "WILLIAM", "07/15/60"});
    ASSERT_TRUE(calc.Compute(form));
    EXPECT_EQ(form.Text(kThreeStateResult), "S-530-429-887-559");
  }

  elsewhere.Write("three.dat", ReadBytes(kShippedData / kMonthDayFile));
  elsewhere.Write("Mdmimn.Dat", ListWithRobOn(600));
  MemoryForm form("Michigan");
  ThreeStateCalculator calc(StateEntry("Michigan"), dir_.Path().string() + "/");
  ASSERT_TRUE(calc.Setup(form));
  Fill(form, {"SMITH", "ROBIN", "", "07/15/60"});
  ASSERT_TRUE(calc.Compute(form));
  EXPECT_EQ(form.Text(kThreeStateResult), "S-530-744-002-559")
      << "the given directory's list, not the current one's";
  ThreeStateCalculator here(StateEntry("Michigan"));
  ASSERT_TRUE(here.Setup(form));
  Fill(form, {"SMITH", "ROBIN", "", "07/15/60"});
  ASSERT_TRUE(here.Compute(form));
  EXPECT_EQ(form.Text(kThreeStateResult), "S-530-600-009-559") << "empty: the current directory";

  MemoryForm missing("Minnesota");
  ThreeStateCalculator nowhere(StateEntry("Minnesota"), (elsewhere.Path() / "no such directory").string());
  EXPECT_FALSE(nowhere.Setup(missing));
  ASSERT_EQ(missing.FileErrors().size(), 1u);
  EXPECT_EQ(missing.FileErrors()[0].fileName, "THREE.DAT");
  EXPECT_EQ(missing.FileErrors()[0].errorText, "Path not found");
}

TEST_F(ThreeStateFilesTest, OverlongNameListClosesTheScreen) {
  std::string list;
  for (int k = 0; k < 1001; ++k) list += "AB\r\n";
  dir_.Write(kNameListFile, list);
  const ScopedChdir in(dir_.Path());
  MemoryForm form("Maryland");
  ThreeStateCalculator calc(StateEntry("Maryland"));
  ASSERT_TRUE(calc.Setup(form));
  Fill(form, {"SMITH", "JOHN", "", "07/15/60"});
  EXPECT_FALSE(calc.Compute(form));
  ASSERT_EQ(form.FileErrors().size(), 1u);
  EXPECT_EQ(form.FileErrors()[0].fileName, "MDMIMN.DAT");
  EXPECT_EQ(form.FileErrors()[0].errorText, "Overflow");
}

// Calculators of one entry used on several threads at once: each thread's
// results are those of a calculator used alone, whether it reads the name
// list at every lookup or once. Names with a next letter after their entry
// and empty middle names take NextLetterNumber into the result.
TEST_F(ThreeStateCalculatorTest, CalculatorsOnSeveralThreadsGiveTheResultsOfOne) {
  const char* lastNames[] = {"SMITH", "O'BRIEN", "LEE", "MILLER", "ASHCRAFT", ""};
  const char* firstNames[] = {"JOHN", "ROBIN", "LOUISE",   "LINDA", "JOHNNY",
                              "KZ",   "ZA",    "MARY ANN", "'AL",   "ALZ"};
  const char* middleNames[] = {"", "", "WILLIAM", "ELLEN", "ROBERT", "BENNETT", "-", "WIZ"};
  const char* dates[] = {"07/15/60", "071560", "12/31/99", "02/29/60", "00/15/60", "13/01/60", "1/2/1960"};
  std::mt19937 rng(1960);
  const auto pick = [&rng](const auto& pool) {
    return std::string(pool[std::uniform_int_distribution<std::size_t>(0, std::size(pool) - 1)(rng)]);
  };
  std::vector<Input> inputs;
  for (int i = 0; i < 600; ++i)
    inputs.push_back({pick(lastNames), pick(firstNames), pick(middleNames), pick(dates)});

  const std::string dataDir = kShippedData.string();
  const auto runAll = [&inputs](ThreeStateCalculator& calc) {
    std::vector<std::string> results;
    MemoryForm form("Maryland");
    if (!calc.Setup(form)) return results;
    for (const Input& in : inputs) {
      Fill(form, in);
      form.SetFocus(kThreeStateLastName);
      const bool computed = calc.Compute(form);
      results.push_back((computed ? form.Text(kThreeStateResult) : "file error") + " focus " +
                        std::to_string(form.FocusedField()));
    }
    return results;
  };
  ThreeStateCalculator alone(StateEntry("Maryland"), dataDir);
  const std::vector<std::string> expected = runAll(alone);
  ASSERT_EQ(expected.size(), inputs.size());

  constexpr int kThreads = 4;
  std::vector<std::vector<std::string>> got(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      ThreeStateCalculator calc(StateEntry("Maryland"), dataDir, {.readDataFilesOnce = t % 2 == 1});
      got[static_cast<std::size_t>(t)] = runAll(calc);
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(got[static_cast<std::size_t>(t)], expected) << "thread " << t;
}

// Random bytes in every input field: the calculator always answers with a
// number of the L-SSS-FFF-MMM-DDD layout or a marker, and never fails.
TEST_F(ThreeStateCalculatorTest, SurvivesRandomFieldBytes) {
  const ScopedChdir in(kShippedData);
  MemoryForm form("Maryland");
  ThreeStateCalculator calc(StateEntry("Maryland"));
  ASSERT_TRUE(calc.Setup(form));
  std::mt19937 rng(7041960);
  auto randomBytes = [&](const std::string& pool, std::size_t maxLength) {
    std::string s(std::uniform_int_distribution<std::size_t>(0, maxLength)(rng), ' ');
    for (char& c : s) {
      c = pool.empty() || std::uniform_int_distribution<int>(0, 4)(rng) == 0
              ? static_cast<char>(std::uniform_int_distribution<int>(0, 255)(rng))
              : pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(rng)];
    }
    return s;
  };
  auto isNumber = [](const std::string& r) {
    if (r.size() != 17) return false;
    for (std::size_t i = 1; i < r.size(); ++i) {
      const bool dash = i == 1 || i == 5 || i == 9 || i == 13;
      if (dash ? r[i] != '-' : (r[i] < '0' || r[i] > '9')) return false;
    }
    return true;
  };
  const std::string namePool = "ABEJLMORWZ -'";
  const std::string datePool = "0123456789/-";
  for (int round = 0; round < 3000; ++round) {
    Input input{randomBytes(namePool, 12), randomBytes(namePool, 12), randomBytes(namePool, 4), {}};
    const std::size_t dateLength = std::uniform_int_distribution<int>(0, 1)(rng) ? 8 : 6;
    input.date = randomBytes(datePool, dateLength);
    if (input.date.size() < dateLength && std::uniform_int_distribution<int>(0, 1)(rng)) {
      input.date.resize(dateLength, '1');
    }
    Fill(form, input);
    ASSERT_TRUE(calc.Compute(form));
    const std::string result = form.Text(kThreeStateResult);
    EXPECT_TRUE(result == "INCOMPLETE" || result == kThreeStateBadDate || isNumber(result)) << result;
  }
}

}  // namespace
}  // namespace zarn
