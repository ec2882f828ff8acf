/*
 * Checks the lookup of a licence number in CAL.DAT, from the raw bytes to the texts on the form.
 * Setup reads the file from the current directory into a table of records; Compute then takes the
 * number from field 1 and writes the dates to fields 2 and 3, or UN-FOUND with a bell. The file
 * must therefore be written, and its directory be current, before Setup is called. Later changes
 * to the file do not reach a table already read. The record and parser tests work on strings
 * alone, without a form.
 */
#include "calculators/CaliforniaCalculator.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "compute/MemoryForm.h"
#include "tests/CalculatorHarness.h"

namespace zarn {
namespace {

namespace fs = std::filesystem;

// A fresh directory that is the current directory while the test runs.
class TableDirectory {
 public:
  // The old directory is saved before anything changes. mkdtemp writes the final name over the X
  // characters, so it needs a writable string, and a failure throws before the current directory
  // has moved.
  TableDirectory() : previous_(fs::current_path()) {
    std::string pattern = (fs::temp_directory_path() / "zarn-cal-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp");
    dir_ = pattern;
    fs::current_path(dir_);
  }
  // Goes back first, so that the directory being removed is no longer the current one. The
  // error_code form of remove_all reports a failure without throwing from the destructor.
  ~TableDirectory() {
    fs::current_path(previous_);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // Replaces the whole file. Binary mode keeps CR, LF, Ctrl+Z and NUL bytes as given, and the
  // stream closes on return, so a Setup that follows sees all the bytes.
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(dir_ / name, std::ios::binary);
    out << bytes;
  }
  const fs::path& Path() const { return dir_; }

 private:
  fs::path previous_;
  fs::path dir_;
};

class CaliforniaTest : public ::testing::Test {
 protected:
  // Writes CAL.DAT, then opens the calculator on it.
  bool Open(const std::string& table) {
    // The order matters: Setup reads the table at once and does not wait for Compute.
    dir.Write("CAL.DAT", table);
    return calc.Setup(form);
  }

  // Enter with the licence number in TEXT2(1).
  void Look(const std::string& number) { testing::EnterInput(calc, form, {{1, number}}, 1); }

  // Declared first, so the directory is current before the calculator exists and is removed after
  // it is gone.
  TableDirectory dir;
  MemoryForm form{"California"};
  CaliforniaCalculator calc;
};

// Series on the first two lines overlap; the third line is empty; the fourth
// is short; the fifth is the next-to-last, the sixth the last.
const std::string kTable =
    "N0000000 N4999999 JAN 1980 DEC 1981\r\n"
    "N3000000 N9999999 MAR 1982 APR 1983\r\n"
    "\r\n"
    "B0000000 B9999999 FROM\r\n"
    "C0000000 C9999999 MAY 1984 JUN 1985\r\n"
    "D0000000 D9999999 JUL 1986 AUG 1987\r\n";

TEST_F(CaliforniaTest, SetupShowsTheFormReadsTheTableThenPushesItsHelp) {
  ASSERT_TRUE(Open(kTable));
  EXPECT_TRUE(form.FileErrors().empty());
  const testing::ExpectedScreen screen{
      .help = "CA.HLP",
      .title = "California",
      .layout = {.rows = {{1, "License Number:", 9}, {2, "Series issued:", 8}, {3, "through:", 8}},
                 .instructionsTop = 12,
                 .instructionsHeight = 4,
                 .instructions = " Enter a California Driver's License number to obtain the dates\n"
                                 " of issue for the series."},
      .focus = 1};
  testing::ExpectLayoutTable(CaliforniaCalculator::Layout(), screen.layout);
  testing::ExpectFormLayout(calc, form, screen);
  // The empty line and the short line count as records too; the next-to-last rule depends on such
  // positions.
  EXPECT_EQ(calc.Table().size(), 6u);
}

struct LookupCase {
  const char* what;
  std::string number;
  std::string from, through;
  // Bells for one lookup, not a running total: the misses at the end of the table each expect 1.
  int bells;
};

TEST_F(CaliforniaTest, LooksTheNumberUpByStringOrder) {
  ASSERT_TRUE(Open(kTable));
  const std::string unfoundThrough = "JUN 1985";  // the next-to-last line's
  // Bounds are compared as text, character by character. "N3" lies between N0000000 and N4999999
  // because 3 is between 0 and 4. "N499999" is the start of N4999999 and so sorts before it, while
  // "N4999999 " is longer, sorts after it and falls to the second series, which starts at
  // N3000000.
  const LookupCase cases[] = {
      {"lower bound is inclusive", "N0000000", "JAN 1980", "DEC 1981", 0},
      {"upper bound is inclusive", "N4999999", "JAN 1980", "DEC 1981", 0},
      {"overlap: the earlier line wins", "N3500000", "JAN 1980", "DEC 1981", 0},
      {"past the first series, inside the second", "N5000000", "MAR 1982", "APR 1983", 0},
      {"upper bound of the second", "N9999999", "MAR 1982", "APR 1983", 0},
      {"N3 lies inside by string order", "N3", "JAN 1980", "DEC 1981", 0},
      {"N5 lies past N4999999", "N5", "MAR 1982", "APR 1983", 0},
      {"seven characters below the bound", "N499999", "JAN 1980", "DEC 1981", 0},
      {"a trailing blank sorts after the bound", "N4999999 ", "MAR 1982", "APR 1983", 0},
      {"lower case is upper-cased", "n3", "JAN 1980", "DEC 1981", 0},
      {"the short line's from-text is filled with blanks", "B1234567", "FROM    ", "999 FROM", 0},
      {"the last line matches too", "D5", "JUL 1986", "AUG 1987", 0},
      {"N alone sorts before N0000000", "N", "UN-FOUND", unfoundThrough, 1},
      {"the empty text sorts before everything", "", "UN-FOUND", unfoundThrough, 1},
      {"eight blanks match no empty line", "        ", "UN-FOUND", unfoundThrough, 1},
      {"a letter of no series", "Z1234567", "UN-FOUND", unfoundThrough, 1},
      {"past the last number", "N9999999X", "UN-FOUND", unfoundThrough, 1},
  };
  for (const LookupCase& c : cases) {
    SCOPED_TRACE(c.what);
    Look(c.number);
    EXPECT_EQ(form.Text(2), c.from);
    EXPECT_EQ(form.Text(3), c.through);
    EXPECT_EQ(form.Bells(), c.bells);
    EXPECT_EQ(form.FocusedField(), 1);
  }
}

TEST_F(CaliforniaTest, EnterInAnyFieldLooksUp) {
  ASSERT_TRUE(Open(kTable));
  for (int focus : {1, 2, 3, kNoField}) {
    SCOPED_TRACE(focus);
    form.SetText(1, "C1");
    // Cleared in each pass, so the result of the pass before cannot satisfy the check.
    form.SetText(2, "");
    form.SetFocus(focus);
    calc.Compute(form);
    EXPECT_EQ(form.Text(2), "MAY 1984");
    EXPECT_EQ(form.FocusedField(), focus);
  }
}

struct RecordCase {
  const char* what;
  std::string line;
  // An empty line has blank fields, and blank bounds would enclose a number of eight blanks. The
  // flag tells such a record from one that holds text.
  bool empty;
  std::string first, last, from, through;
};

// The fields are characters 1-8, 10-17 and 19-26, and then the last 8 of the line. In a line of 35
// these last are 28-35. In the 19 characters of "A1       A2       X" they are seven blanks and
// the X, which is also the third field. A line under 8 characters, such as "A1 A2", is filled with
// blanks on the right, and so appears as both the first and the last field.
TEST(SeriesRecordTest, FieldsStandAtFixedPositions) {
  const RecordCase cases[] = {
      {"a full line of 35", "A0000001 A0999999 JAN 1970 FEB 1971", false, "A0000001", "A0999999", "JAN 1970",
       "FEB 1971"},
      {"a longer line: the last 8 wherever it ends", "A0000001 A0999999 JAN 1970 ...... MAR 1972", false,
       "A0000001", "A0999999", "JAN 1970", "MAR 1972"},
      {"a short line", "A1 A2", false, "A1 A2   ", "        ", "        ", "A1 A2   "},
      {"a short value keeps its blanks", "A1       A2       X", false, "A1      ", "A2      ", "X       ",
       "       X"},
      {"an empty line", "", true, "        ", "        ", "        ", "        "},
      {"NUL bytes are ordinary characters", std::string("A\0\0B0000 A9999999 FROM\0\0\0 THRU\0\0\0\0", 34),
       false, std::string("A\0\0B0000", 8), "A9999999", std::string("FROM\0\0\0 ", 8),
       std::string("THRU\0\0\0\0", 8)},
  };
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(c.what);
    const SeriesRecord r = SeriesRecordOfLine(c.line);
    EXPECT_EQ(r.empty, c.empty);
    EXPECT_EQ(r.FirstNumber(), c.first);
    EXPECT_EQ(r.LastNumber(), c.last);
    EXPECT_EQ(r.IssuedFrom(), c.from);
    EXPECT_EQ(r.IssuedThrough(), c.through);
  }
}

struct ParseCase {
  const char* what;
  std::string bytes;
  std::vector<std::string> throughs;  // one per record
};

TEST(SeriesTableTest, LinesBecomeRecords) {
  // A line end closes a record and does not open another, so a lone CR LF gives one record and an
  // empty file none. Ctrl+Z drops the rest, and the text after it leaves no record.
  const ParseCase cases[] = {
      {"an empty file has no records", "", {}},
      {"CR LF lines", "A 1 2 XXXXXXXX\r\nB 1 2 YYYYYYYY\r\n", {"XXXXXXXX", "YYYYYYYY"}},
      {"no line end after the last line", "A 1 2 XXXXXXXX\r\nB 1 2 YYYYYYYY", {"XXXXXXXX", "YYYYYYYY"}},
      {"LF lines", "A 1 2 XXXXXXXX\nB 1 2 YYYYYYYY\n", {"XXXXXXXX", "YYYYYYYY"}},
      {"CR lines", "A 1 2 XXXXXXXX\rB 1 2 YYYYYYYY\r", {"XXXXXXXX", "YYYYYYYY"}},
      {"empty lines take their place", "\r\n\r\nC 1 2 ZZZZZZZZ\r\n", {"        ", "        ", "ZZZZZZZZ"}},
      {"a single line end is one empty record", "\r\n", {"        "}},
      {"Ctrl+Z ends the data", "A 1 2 XXXXXXXX\r\n\x1A garbage\r\n", {"XXXXXXXX"}},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<SeriesRecord> table;
    ASSERT_EQ(ParseSeriesTable(c.bytes, table), 0);
    // Must stop the test on a mismatch, because the loop below indexes the expected texts by the
    // table's size.
    ASSERT_EQ(table.size(), c.throughs.size());
    for (std::size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i].IssuedThrough(), c.throughs[i]);
  }
}

struct UnfoundCase {
  const char* what;
  std::string table;
  std::string through;
};

// On a miss, field 3 takes the through text of the record before the last, whatever that line
// holds. With fewer than two records there is none, and the field becomes eight blanks.
TEST_F(CaliforniaTest, UnfoundShowsTheNextToLastThroughText) {
  const UnfoundCase cases[] = {
      {"no records: blank", "", "        "},
      {"one record: blank", "A0000000 A9999999 JAN 1970 FEB 1971\r\n", "        "},
      {"two records: the first",
       "A0000000 A9999999 JAN 1970 FEB 1971\r\nB0000000 B9999999 MAR 1972 APR 1973\r\n", "FEB 1971"},
      {"the next-to-last is an empty line", "A0000000 A9999999 JAN 1970 FEB 1971\r\n\r\nB0 B9 X YYYYYYYY\r\n",
       "        "},
      {"the next-to-last is short", "A0000000 A9999999 JAN 1970 FEB 1971\r\nSHORT\r\nB0 B9 X YYYYYYYY\r\n",
       "SHORT   "},
  };
  for (const UnfoundCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The table is read by Setup, so each case gets its own calculator and form.
    MemoryForm fresh("California");
    CaliforniaCalculator fresh_calc;
    dir.Write("CAL.DAT", c.table);
    ASSERT_TRUE(fresh_calc.Setup(fresh));
    // Z9 lies past the A and B series used here, so every case is a miss.
    fresh.SetText(1, "Z9");
    fresh.SetFocus(1);
    fresh_calc.Compute(fresh);
    EXPECT_EQ(fresh.Text(2), "UN-FOUND");
    EXPECT_EQ(fresh.Text(3), c.through);
    EXPECT_EQ(fresh.Bells(), 1);
  }
}

TEST_F(CaliforniaTest, TheFileNameIsMatchedWithoutRegardToCase) {
  // The fixture's directory starts empty, so this lower-case name is the one file that can be
  // found.
  dir.Write("cal.dat", "A0000000 A9999999 JAN 1970 FEB 1971\r\n");
  ASSERT_TRUE(calc.Setup(form));
  Look("A5");
  EXPECT_EQ(form.Text(2), "JAN 1970");
}

TEST_F(CaliforniaTest, TheTableIsReadAgainAtEveryStart) {
  ASSERT_TRUE(Open("A0000000 A9999999 JAN 1970 FEB 1971\r\n"));
  dir.Write("CAL.DAT", "A0000000 A9999999 NEW TEXT NEWTHRU!\r\n");
  Look("A5");
  EXPECT_EQ(form.Text(2), "JAN 1970");  // the table in memory is unchanged
  MemoryForm again("California");
  CaliforniaCalculator second;
  ASSERT_TRUE(second.Setup(again));
  again.SetText(1, "A5");
  again.SetFocus(1);
  second.Compute(again);
  EXPECT_EQ(again.Text(2), "NEW TEXT");
  EXPECT_EQ(again.Text(3), "NEWTHRU!");
}

struct FailureCase {
  const char* what;
  // Runs while the given directory is the current one, before Setup looks for the file.
  std::function<void(const TableDirectory&)> prepare;
  std::string errorText;
};

TEST_F(CaliforniaTest, AnUnreadableTableGivesOneFileErrorAndNoScreen) {
  // The size limit is inclusive: one byte over it is refused here, while a file of exactly 4194304
  // bytes is read in the next test.
  const FailureCase cases[] = {
      {"missing file", [](const TableDirectory&) {}, "File not found"},
      {"a directory of that name",
       [](const TableDirectory& d) { fs::create_directory(d.Path() / "CAL.DAT"); }, "Permission denied"},
      {"a file over the size that is read whole",
       [](const TableDirectory& d) { d.Write("CAL.DAT", std::string(kMaxSeriesTableBytes + 1, 'A')); },
       "CAL.DAT is larger than 4 MB (4194304 bytes)"},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Takes over as current directory from the fixture's own, and hands it back at the end of each
    // pass, so no file of one case is left for the next.
    TableDirectory own;
    c.prepare(own);
    MemoryForm fresh("California");
    CaliforniaCalculator fresh_calc;
    EXPECT_FALSE(fresh_calc.Setup(fresh));
    ASSERT_EQ(fresh.FileErrors().size(), 1u);
    EXPECT_EQ(fresh.FileErrors()[0].fileName, "CAL.DAT");
    EXPECT_EQ(fresh.FileErrors()[0].errorText, c.errorText);
    EXPECT_TRUE(fresh.Shown());               // the error shows over the form
    EXPECT_TRUE(fresh_calc.Table().empty());  // the partly read table is discarded
  }
}

// The table has no limit on its lines: a file of the largest size that is
// read whole is read, whatever its number of lines, and a record is small.
TEST_F(CaliforniaTest, ATableOfAnyNumberOfLinesUpToTheSizeLimitIsRead) {
  // Four fields of 8 characters make the 32, which leaves at most 8 bytes for the flag and
  // padding.
  static_assert(sizeof(SeriesRecord) <= 40, "a record holds its 32 characters in place");
  // 100000 series, far more than 32767, the last one looked up.
  std::string lines;
  char line[64];
  // The series adjoin without overlapping. The last, with i = 99999, runs from A0999990 to
  // A0999999 and holds the number looked up below. At 37 bytes a line the file has 3700000 bytes,
  // under the limit.
  for (int i = 0; i < 100000; ++i) {
    std::snprintf(line, sizeof line, "A%07d A%07d FROM%04d THRU%04d\r\n", i * 10, i * 10 + 9, i % 10000,
                  i % 10000);
    lines += line;
  }
  ASSERT_TRUE(Open(lines));
  EXPECT_EQ(calc.Table().size(), 100000u);
  Look("A0999995");
  EXPECT_EQ(form.Text(2), "FROM9999");
  EXPECT_EQ(form.Bells(), 0);

  // Exactly the size limit: series lines of 37 bytes, filled up with empty
  // lines, and one last series.
  const std::string series = "Y0000000 Y9999999 FROMFROM THRUTHRU\r\n";
  const std::string last = "Z0000000 Z9999999 LASTFROM LASTTHRU";
  // The last series takes 35 bytes, which leaves 4194269. That holds 113358 whole lines of 37
  // bytes, and the 23 bytes over become empty lines, so the table has 113382 records.
  const std::size_t seriesLines = (kMaxSeriesTableBytes - last.size()) / series.size();
  std::string full;
  for (std::size_t i = 0; i < seriesLines; ++i) full += series;
  const std::size_t emptyLines = kMaxSeriesTableBytes - last.size() - full.size();
  // The last line has no line end, so its text reaches to the final byte allowed.
  full += std::string(emptyLines, '\n') + last;
  ASSERT_EQ(full.size(), kMaxSeriesTableBytes);
  MemoryForm fresh("California");
  CaliforniaCalculator freshCalc;
  dir.Write("CAL.DAT", full);
  ASSERT_TRUE(freshCalc.Setup(fresh));
  EXPECT_TRUE(fresh.FileErrors().empty());
  EXPECT_EQ(freshCalc.Table().size(), seriesLines + emptyLines + 1);
  // Z1 matches the last record alone, whose through text is the final 8 bytes: a file cut short by
  // even one byte would show here.
  testing::EnterInput(freshCalc, fresh, {{1, "Z1"}}, 1);
  EXPECT_EQ(fresh.Text(3), "LASTTHRU");
}

TEST_F(CaliforniaTest, HostileTablesAndInputsNeverBreak) {
  // The fixed seed gives the same tables and inputs at each run, so a failure can be repeated.
  std::mt19937 rng(99);
  for (int round = 0; round < 200; ++round) {
    std::string bytes(rng() % 2000, '\0');
    for (char& c : bytes) {
      // Mostly line ends and blanks, so that lines of every length occur.
      const unsigned r = rng() % 10;
      c = r == 0 ? '\r' : r == 1 ? '\n' : r == 2 ? ' ' : static_cast<char>(rng() % 256);
    }
    MemoryForm fresh("California");
    CaliforniaCalculator fresh_calc;
    dir.Write("CAL.DAT", bytes);
    ASSERT_TRUE(fresh_calc.Setup(fresh));
    for (int input = 0; input < 20; ++input) {
      // The result fields are filled with random text as well, so their length of 8 below must
      // come from Compute. It holds for hits, whose texts are filled with blanks, and for misses,
      // as UN-FOUND has 8 characters.
      for (int i = 0; i < kFieldCount; ++i) {
        std::string s(rng() % 20, '\0');
        for (char& c : s) c = static_cast<char>(rng() % 256);
        fresh.SetText(i, s);
      }
      // Gives a focus from -1 to 5.
      fresh.SetFocus(static_cast<int>(rng() % 7) - 1);
      ASSERT_TRUE(fresh_calc.Compute(fresh));
      EXPECT_EQ(fresh.Text(2).size(), 8u);
      EXPECT_EQ(fresh.Text(3).size(), 8u);
    }
  }
}

// The table shipped with the program: an example whose texts say so.
TEST_F(CaliforniaTest, TheShippedTableIsAnExampleAndSaysSo) {
  std::ifstream in(std::string(ZARN_SOURCE_DIR) + "/data/CAL.DAT", std::ios::binary);
  // The parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(bytes.empty());
  // A copy goes into the test's directory, so Setup does not read the file in its source place.
  ASSERT_TRUE(Open(bytes));
  // Two records are the fewest for which a miss has a next-to-last text to show.
  ASSERT_GE(calc.Table().size(), 2u);
  for (const SeriesRecord& r : calc.Table()) {
    EXPECT_FALSE(r.empty);
    EXPECT_EQ(r.IssuedFrom(), "EXAMPLE ");
  }
  for (const char* number : {"A1234567", "N0000000", "Z9999999"}) {
    SCOPED_TRACE(number);
    Look(number);
    EXPECT_EQ(form.Text(2), "EXAMPLE ");
    // No bell means that the number was found in a series.
    EXPECT_EQ(form.Bells(), 0);
  }
  EXPECT_NE(bytes.find("\r\n"), std::string::npos);
  // The two records required above take at least two bytes, so the subtraction cannot wrap around.
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}

}  // namespace
}  // namespace zarn
