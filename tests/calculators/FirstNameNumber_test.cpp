#include "calculators/FirstNameNumber.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "tests/ScratchDir.h"

namespace zarn {
namespace {

using testing::ScopedChdir;
using testing::ScratchDir;

constexpr int16_t kUntouched = 77;  // a NextLetterNumber no lookup can give

// A name list of `lines` lines, every one a filler that begins no name in
// capitals, except the lines given.
std::string NameList(const std::map<int, std::string>& entries, int lines = 999,
                     const std::string& lineEnd = "\r\n") {
  // Line numbers count from 1, and an entry numbered above `lines` is left out. The filler must
  // not be empty, because an empty line would match any name. The last line gets a line end too,
  // so the text holds exactly `lines` lines.
  std::string text;
  for (int k = 1; k <= lines; ++k) {
    const auto it = entries.find(k);
    text += (it == entries.end() ? std::string("#") : it->second) + lineEnd;
  }
  return text;
}

class FirstNameNumberTest : public ::testing::Test {
 protected:
  void SetUp() override { names_.NextLetterNumber = kUntouched; }

  ScratchDir dir_;
  // Tests that use this object must first change to the directory holding the list.
  FirstNameLookup names_;  // reads the list of the current directory at every lookup
};

// In `next`, A is 1 and Z is 26, while 0 stands for no capital letter after the match.
struct LookupCase {
  const char* what;
  std::string name;
  int16_t number;
  int16_t next;
};

TEST_F(FirstNameNumberTest, MatchesTheHighestEntryThatBeginsTheName) {
  dir_.Write(kNameListFile, NameList({{10, "XY"},
                                      {40, "AL"},
                                      {41, "ALA"},
                                      {200, "KAT"},
                                      {300, "KA"},
                                      {500, "ROB"},
                                      {600, "DE"},
                                      {700, "ZEBEDIAH"},
                                      {800, "JO"},
                                      {900, "nu"},
                                      {999, "QZ"}},
                                     1000));
  const LookupCase cases[] = {
      {"longer entry on a higher line", "ALAN", 41, 14},
      {"exact match", "ALA", 41, 0},
      {"shorter entry on a higher line wins", "KATE", 300, 20},
      {"highest line beats a longer entry", "KATHERINE", 300, 20},
      {"next letter after the entry", "ROBIN", 500, 9},
      {"next letter Z", "ROBZ", 500, 26},
      {"whole name matches the entry", "ROB", 500, 0},
      {"hyphen after the entry", "DE-LA", 600, 0},
      {"blank after the entry", "DE ANN", 600, 0},
      {"digit after the entry", "DE1", 600, 0},
      {"small letter after the entry", "DEe", 600, 0},
      {"name shorter than every entry it could match", "ZEB", 0, 0},
      {"no entry begins the name", "QUINN", 0, 0},
      {"built-in name before the list", "JOHN", 429, 0},
      {"built-in names compare whole", "JOHNNY", 800, 8},
      {"built-in names compare exactly", "John", 0, 0},
      {"built-in name not in the list", "WILLIAM", 887, 0},
      {"entries are compared without case folding", "NUMA", 0, 0},
      {"line 999 is searched", "QZA", 999, 1},
      {"lines up to 26 are never searched", "XYZ", 0, 0},
      {"empty name", "", 0, 0},
  };
  const ScopedChdir in(dir_.Path());
  for (const LookupCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Setting the sentinel again for this case shows a lookup that leaves the field alone, instead
    // of letting the last case's value pass.
    names_.NextLetterNumber = kUntouched;
    // Starting at -1 proves that a successful lookup writes 0 to the error.
    int err = -1;
    EXPECT_EQ(names_.FirstNameNumber(c.name, err), c.number);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(names_.NextLetterNumber, c.next);
    EXPECT_TRUE(names_.Letters().empty()) << "the letter table is released after the lookup";
  }
}

TEST_F(FirstNameNumberTest, LineThousandIsReadButNeverSearched) {
  dir_.Write(kNameListFile, NameList({{1000, "QU"}}, 1000));
  const ScopedChdir in(dir_.Path());
  EXPECT_EQ(names_.FirstNameNumber("QUINN"), 0);
}

// A line the list does not have is an empty entry, and an empty entry begins
// every name: the highest missing line numbers every name.
TEST_F(FirstNameNumberTest, MissingLinesBeginEveryName) {
  struct Case {
    const char* what;
    std::string file;
    std::string name;
    int16_t number;
    int16_t next;
  };
  const Case cases[] = {
      {"empty file", "", "ROBIN", 999, 18},
      {"list of 500 lines", NameList({{400, "ROB"}}, 500), "ROBIN", 999, 18},
      {"list ending at line 998", NameList({{998, "ROB"}}, 998), "ROB", 999, 18},
      {"empty line among the entries", NameList({{900, ""}, {800, "ROB"}}), "ROBIN", 900, 18},
      {"a name starting with a blank", NameList({}, 998), " AL", 999, 0},
  };
  const ScopedChdir in(dir_.Path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir_.Write(kNameListFile, c.file);
    names_.NextLetterNumber = kUntouched;
    EXPECT_EQ(names_.FirstNameNumber(c.name), c.number);
    EXPECT_EQ(names_.NextLetterNumber, c.next);
  }
}

TEST_F(FirstNameNumberTest, ReadsEveryShapeOfTextFile) {
  struct Case {
    const char* what;
    std::string file;
    std::string name;
    int16_t number;
    int16_t next;
  };
  const std::string list = NameList({{500, "ROB"}}, 998);
  std::string noFinalLineEnd = list + "ZZ";
  // The explicit length keeps the NUL and the B in the entry; a plain literal would stop at the
  // NUL.
  std::string nul = NameList({{500, std::string("R\0B", 3)}}, 999);
  // The Ctrl+Z case has 999 lines before the mark and 50 after it. Counting the later ones would
  // exceed 1000 lines and fail with EOVERFLOW, so its success shows that reading stops at the
  // mark.
  const Case cases[] = {
      {"CR LF line ends", list + "ZZ\r\n", "ROBIN", 500, 9},
      {"last line without a line end", noFinalLineEnd, "ZZTOP", 999, 20},
      {"LF line ends", NameList({{500, "ROB"}}, 999, "\n"), "ROBIN", 500, 9},
      {"CR line ends", NameList({{500, "ROB"}}, 999, "\r"), "ROBIN", 500, 9},
      {"NUL byte inside an entry", nul, std::string("R\0BERT", 6), 500, 5},
      {"NUL entry does not match an ordinary name", nul, "ROBIN", 0, 0},
      {"Ctrl+Z ends the text", NameList({{500, "ROB"}}, 999) + "\x1a" + NameList({}, 50), "ROBIN", 500, 9},
      {"exactly 1000 lines", NameList({{500, "ROB"}}, 1000), "ROBIN", 500, 9},
      {"CP437 bytes in an entry", NameList({{500, "\x8e\x99"}}, 999), "\x8e\x99\x9a", 500, 0},
  };
  const ScopedChdir in(dir_.Path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir_.Write(kNameListFile, c.file);
    names_.NextLetterNumber = kUntouched;
    int err = -1;
    EXPECT_EQ(names_.FirstNameNumber(c.name, err), c.number);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(names_.NextLetterNumber, c.next);
  }
}

// A list may have up to 1000 lines. One more, even an empty one, fails the whole read instead of
// being cut off.
TEST_F(FirstNameNumberTest, UnreadableListGivesMinusOneAndKeepsNextLetter) {
  struct Case {
    const char* what;
    std::string file;  // written as the list unless empty and `directory`
    bool directory;
    bool present;
    int error;
  };
  const Case cases[] = {
      {"missing list", "", false, false, ENOENT},
      {"1001 lines", NameList({}, 1001), false, true, EOVERFLOW},
      {"1000 lines and an empty last line", NameList({}, 1000) + "\r\n", false, true, EOVERFLOW},
      {"line too long to hold", NameList({}, 30) + std::string(kNameListMaxLineLength + 1, 'A'), false, true,
       EOVERFLOW},
      {"huge file with far too many lines", std::string(300000, '\n'), false, true, EOVERFLOW},
      {"a directory of that name", "", true, true, EISDIR},
  };
  const ScopedChdir in(dir_.Path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous case may have left a file or a directory under this name, and remove_all clears
    // either.
    std::filesystem::remove_all(dir_.Path() / kNameListFile);
    if (c.directory) {
      std::filesystem::create_directory(dir_.Path() / kNameListFile);
    } else if (c.present) {
      dir_.Write(kNameListFile, c.file);
    }
    // JOHN is built in and ROBIN is not, yet both must fail alike.
    for (const char* name : {"JOHN", "ROBIN"}) {
      SCOPED_TRACE(name);
      names_.NextLetterNumber = kUntouched;
      int err = 0;
      EXPECT_EQ(names_.FirstNameNumber(name, err), -1)
          << "built-in names are tried only after the list is read";
      EXPECT_EQ(err, c.error);
      EXPECT_EQ(names_.NextLetterNumber, kUntouched);
      EXPECT_TRUE(names_.Letters().empty());
    }
  }
}

// If the name were not matched, the lookup would give -1 as for a missing list.
TEST_F(FirstNameNumberTest, FindsTheListWhateverTheCaseOfItsName) {
  dir_.Write("mdmimn.dat", NameList({{500, "ROB"}}));
  const ScopedChdir in(dir_.Path());
  EXPECT_EQ(names_.FirstNameNumber("ROBIN"), 500);
}

TEST_F(FirstNameNumberTest, ReadsTheListAfreshAtEveryLookup) {
  const ScopedChdir in(dir_.Path());
  dir_.Write(kNameListFile, NameList({{500, "ROB"}}));
  EXPECT_EQ(names_.FirstNameNumber("ROBIN"), 500);
  dir_.Write(kNameListFile, NameList({{600, "ROB"}}));
  EXPECT_EQ(names_.FirstNameNumber("ROBIN"), 600);
  std::filesystem::remove(dir_.Path() / kNameListFile);
  EXPECT_EQ(names_.FirstNameNumber("ROBIN"), -1);
}

// A lookup made to read the list once keeps the list of its first successful
// read; a read that failed is tried again at the next lookup.
TEST_F(FirstNameNumberTest, AReadOnceLookupKeepsTheListItFirstRead) {
  const ScopedChdir in(dir_.Path());
  // The empty first argument means the current directory, and true asks for a single read.
  FirstNameLookup once({}, true);
  int err = 0;
  // No list exists yet. This failure must not be remembered, or the lookup after the file is
  // written would fail as well.
  EXPECT_EQ(once.FirstNameNumber("ROBIN", err), -1);
  EXPECT_EQ(err, ENOENT);
  dir_.Write(kNameListFile, NameList({{500, "ROB"}}));
  EXPECT_EQ(once.FirstNameNumber("ROBIN", err), 500);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(once.NextLetterNumber, 9);
  dir_.Write(kNameListFile, NameList({{600, "ROB"}}));
  EXPECT_EQ(once.FirstNameNumber("ROBIN"), 500);
  EXPECT_EQ(names_.FirstNameNumber("ROBIN"), 600) << "a lookup that rereads sees the change";
  std::filesystem::remove(dir_.Path() / kNameListFile);
  // The file is gone by now, so 500 can only come from the list kept in memory.
  EXPECT_EQ(once.FirstNameNumber("ROBIN", err), 500);
  EXPECT_EQ(err, 0);
  EXPECT_TRUE(once.Letters().empty()) << "the letter table is released after the lookup";
}

// The list is read from the directory the lookup is given (empty: the
// current directory), its name matched without regard to case.
TEST_F(FirstNameNumberTest, ReadsTheListOfTheGivenDirectory) {
  ScratchDir elsewhere;
  const ScopedChdir in(elsewhere.Path());
  // This decoy in the current directory numbers ROBIN 700, so 500 below proves that the given
  // directory was read.
  elsewhere.Write(kNameListFile, NameList({{700, "ROB"}}));
  dir_.Write("MdMiMn.dat", NameList({{500, "ROB"}}));
  for (const bool once : {false, true}) {
    FirstNameLookup there(dir_.Path().string(), once);
    EXPECT_EQ(there.FirstNameNumber("ROBIN"), 500) << once;
  }
  EXPECT_EQ(names_.FirstNameNumber("ROBIN"), 700);
  // A directory that does not exist reports the same error as a missing list.
  FirstNameLookup nowhere((dir_.Path() / "none").string());
  int err = 0;
  EXPECT_EQ(nowhere.FirstNameNumber("ROBIN", err), -1);
  EXPECT_EQ(err, ENOENT);
}

// Each lookup object keeps its own NextLetterNumber.
TEST_F(FirstNameNumberTest, LookupsKeepTheirOwnNextLetter) {
  dir_.Write(kNameListFile, NameList({{500, "ROB"}}));
  const ScopedChdir in(dir_.Path());
  FirstNameLookup other;
  EXPECT_EQ(names_.FirstNameNumber("ROBIN"), 500);
  EXPECT_EQ(other.FirstNameNumber("ROB"), 500);
  EXPECT_EQ(names_.NextLetterNumber, 9);
  EXPECT_EQ(other.NextLetterNumber, 0);
}

// Random lists and names: every lookup gives a number of the list's range, -1
// or 0, and a next-letter position of the alphabet.
TEST_F(FirstNameNumberTest, SurvivesRandomListsAndNames) {
  std::mt19937 rng(20240611);
  const char alphabet[] = {'A', 'B', 'R', 'O', '\r', '\n', '\0', '\x1a', '-', ' ', '\xff', 'a'};
  // About a quarter of the characters are arbitrary bytes. The others come from a small set rich
  // in line ends, NUL, Ctrl+Z and letters, which makes matches and odd line shapes likely.
  auto randomText = [&](std::size_t maxLength) {
    std::string s(std::uniform_int_distribution<std::size_t>(0, maxLength)(rng), ' ');
    for (char& c : s) {
      c = std::uniform_int_distribution<int>(0, 3)(rng) == 0
              ? static_cast<char>(std::uniform_int_distribution<int>(0, 255)(rng))
              : alphabet[std::uniform_int_distribution<std::size_t>(0, sizeof alphabet - 1)(rng)];
    }
    return s;
  };
  const ScopedChdir in(dir_.Path());
  for (int round = 0; round < 300; ++round) {
    // Up to 4000 characters, with roughly one line end in eight, usually give far fewer than 999
    // lines, so the rule for missing lines is exercised often.
    dir_.Write(kNameListFile, randomText(4000));
    for (int i = 0; i < 5; ++i) {
      const std::string name = randomText(12);
      const int16_t number = names_.FirstNameNumber(name);
      // 1 to 26 are excluded because those lines are not searched.
      EXPECT_TRUE(number == -1 || number == 0 || (number >= 27 && number <= 999)) << number;
      // SetUp left 77 in the field, so these bounds also require that a lookup has succeeded and
      // written it.
      EXPECT_GE(names_.NextLetterNumber, 0);
      EXPECT_LE(names_.NextLetterNumber, 26);
    }
  }
}

}  // namespace
}  // namespace zarn
