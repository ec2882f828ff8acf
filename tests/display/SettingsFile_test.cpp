/*
 * Tests the settings file from text to disk: the writer's exact bytes, what the parser accepts and
 * refuses, and how reading, saving and loading behave on real files. Most cases start from one
 * literal copy of the built-in file and change a single line or setting, so a failure points at
 * one rule. The text tests need no disk; the rest work in a directory of their own that is made
 * before each test and removed after it. Failed saves are checked twice over, for the errno
 * returned and for what is left on disk.
 */
#include "display/SettingsFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zarn {
namespace {

namespace fs = std::filesystem;

// The file the writer makes for the built-in values, byte for byte.
const std::string kBuiltInFile =
    " 15 \r\n"   // 0 access key
    " 7 \r\n"    // 1 active border back
    " 0 \r\n"    // 2 active border fore
    "-1 \r\n"    // 3 shadow on
    " 0 \r\n"    // 4 command button
    " 0 \r\n"    // 5 desktop back
    " 7 \r\n"    // 6 desktop fore
    " 176 \r\n"  // 7 fill character
    " 8 \r\n"    // 8 disabled items
    " 7 \r\n"    // 9 menu back
    " 0 \r\n"    // 10 menu fore
    " 0 \r\n"    // 11 selected menu back
    " 7 \r\n"    // 12 selected menu fore
    " 7 \r\n"    // 13 scroll bar back
    " 0 \r\n"    // 14 scroll bar fore
    "-1 \r\n"    // 15 three-dimensional look on
    " 0 \r\n"    // 16 title bar back
    " 15 \r\n"   // 17 title bar fore
    " 0 \r\n";   // wallpaper "Default"

// The built-in file with line `line` (counted from 1) replaced by `text`.
std::string WithLine(int line, const std::string& text) {
  // Splitting at LF leaves the CR on each line, so adding "\n" restores the old ending, while the
  // new text gets a CR LF of its own. A line number outside 1 to 19 makes at() throw instead of
  // quietly changing nothing.
  std::vector<std::string> lines;
  std::istringstream in(kBuiltInFile);
  for (std::string l; std::getline(in, l);) lines.push_back(l + "\n");
  lines.at(static_cast<std::size_t>(line - 1)) = text + "\r\n";
  std::string out;
  for (const auto& l : lines) out += l;
  return out;
}

// Line `line` (counted from 1) of a text, with its line end.
std::string LineOf(const std::string& text, int line) {
  // The CR stays in the result because getline removes only the LF. A text with too few lines
  // gives "<missing>", which matches no expected line.
  std::istringstream in(text);
  std::string l;
  for (int i = 0; i < line; ++i) {
    if (!std::getline(in, l)) return "<missing>";
  }
  return l + "\n";
}

// Built-in settings with one value and the wallpaper replaced. Nothing is checked here, so a case
// can hold a value the parser would refuse, such as -32768 for a colour. The fill character does
// not follow the wallpaper: a case that needs both has to give both.
DisplaySettings Changed(int setting, int16_t value, int16_t wallpaper = 0) {
  DisplaySettings s;
  s.screen[static_cast<std::size_t>(setting)] = value;
  s.wallpaper = wallpaper;
  return s;
}

std::string Slurp(const fs::path& p) {
  // Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
  // string, not an error.
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
// before the caller goes on to read it.
void Spit(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

TEST(SettingsFileText, BuiltInValuesGiveTheNumericPrintFormOnNineteenCrLfLines) {
  EXPECT_EQ(SettingsFileText(DisplaySettings{}), kBuiltInFile);
}

TEST(SettingsFileText, EachValueIsSignOrBlankDigitsBlankCrLf) {
  struct Case {
    DisplaySettings settings;
    int line;  // counted from 1
    std::string text;
  };
  const Case cases[] = {
      {Changed(0, 0), 1, " 0 \r\n"},     {Changed(0, 15), 1, " 15 \r\n"},
      {Changed(3, -1), 4, "-1 \r\n"},    {Changed(3, 0), 4, " 0 \r\n"},
      {Changed(7, 255), 8, " 255 \r\n"}, {Changed(7, 2), 8, " 2 \r\n"},
      {Changed(7, 0), 8, " 0 \r\n"},     {Changed(7, 0, 7), 19, " 7 \r\n"},
      {Changed(17, 9), 18, " 9 \r\n"},   {Changed(0, -32768), 1, "-32768 \r\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LineOf(SettingsFileText(c.settings), c.line), c.text) << "line " << c.line;
  }
}

TEST(SettingsFileText, WhatTheWriterWritesReadsBackTheSame) {
  DisplaySettings extremes;
  for (std::size_t i = 0; i < extremes.screen.size(); ++i) extremes.screen[i] = 15;
  // The on/off settings cannot keep the 15 from the loop: the parser stores any nonzero value as
  // -1, so 15 would not come back equal.
  extremes.screen[3] = 0;
  extremes.screen[15] = 0;
  extremes.screen[7] = 255;
  extremes.wallpaper = 4;
  DisplaySettings picture;
  // A picture wallpaper goes with fill character 0.
  picture.screen[7] = 0;
  picture.wallpaper = 7;
  DisplaySettings zeros;
  zeros.screen.fill(0);
  const DisplaySettings cases[] = {DisplaySettings{}, extremes, picture, zeros, Changed(12, 9, 5)};
  for (const DisplaySettings& s : cases) {
    const std::optional<DisplaySettings> back = ParseSettingsText(SettingsFileText(s));
    ASSERT_TRUE(back.has_value()) << SettingsFileText(s);
    EXPECT_EQ(*back, s) << SettingsFileText(s);
  }
}

// A file that reads: the settings it gives.
TEST(ParseSettingsText, AcceptedFilesAndTheirValues) {
  struct Case {
    const char* name;
    std::string text;
    DisplaySettings expected;
  };
  const std::string lfOnly = [] {
    std::string s;
    for (char c : kBuiltInFile) {
      if (c != '\r') s += c;
    }
    return s;
  }();
  const Case cases[] = {
      {"built-in file", kBuiltInFile, DisplaySettings{}},
      {"line 4 holding 5 turns the shadow on", WithLine(4, "5"), DisplaySettings{}},
      {"line 4 holding 0 turns the shadow off", WithLine(4, " 0 "), Changed(3, 0)},
      {"line 16 holding -7 is on", WithLine(16, "-7"), DisplaySettings{}},
      {"line 16 holding 32767 is on", WithLine(16, "32767"), DisplaySettings{}},
      {"line 4 holding -32768 is on", WithLine(4, "-32768"), DisplaySettings{}},
      {"blanks around a number", WithLine(2, "      12      "), Changed(1, 12)},
      {"tabs around a number", WithLine(2, "\t12\t"), Changed(1, 12)},
      {"no blanks at all", WithLine(2, "12"), Changed(1, 12)},
      {"leading zeros", WithLine(2, "0009"), Changed(1, 9)},
      {"minus zero", WithLine(2, "-0"), Changed(1, 0)},
      {"fill character 255", WithLine(8, "255"), Changed(7, 255)},
      {"fill character 0", WithLine(8, "0"), Changed(7, 0)},
      {"colour 15", WithLine(5, "15"), Changed(4, 15)},
      {"wallpaper 7", WithLine(19, "7"), Changed(7, 176, 7)},
      {"line ends LF only", lfOnly, DisplaySettings{}},
      {"no line end after the last number", kBuiltInFile.substr(0, kBuiltInFile.size() - 2),
       DisplaySettings{}},
      {"last line ends in CR only", kBuiltInFile.substr(0, kBuiltInFile.size() - 1), DisplaySettings{}},
      {"lines after the 19th are not read", kBuiltInFile + "garbage\0\xFF" + "99999\r\n", DisplaySettings{}},
      {"a NUL after the 19th line is not read", kBuiltInFile + std::string(1, '\0'), DisplaySettings{}},
  };
  for (const Case& c : cases) {
    const std::optional<DisplaySettings> got = ParseSettingsText(c.text);
    ASSERT_TRUE(got.has_value()) << c.name;
    EXPECT_EQ(*got, c.expected) << c.name;
  }
}

// A file that does not read, whatever its other lines hold.
TEST(ParseSettingsText, RefusedFiles) {
  struct Case {
    const char* name;
    std::string text;
  };
  // The last " 0 " line is the wallpaper, so cutting there leaves exactly the eighteen screen
  // settings, ending after " 15 ".
  const std::string eighteenLines = kBuiltInFile.substr(0, kBuiltInFile.rfind(" 0 \r\n"));
  const Case cases[] = {
      {"empty file", ""},
      {"only blanks", "     "},
      {"eighteen numbers", eighteenLines},
      {"eighteen numbers and an empty line", eighteenLines + "\r\n"},
      {"line 5 holding 16 (colour out of range)", WithLine(5, "16")},
      {"negative colour", WithLine(2, "-1")},
      {"fill character 256", WithLine(8, "256")},
      {"negative fill character", WithLine(8, "-1")},
      {"wallpaper 8", WithLine(19, "8")},
      {"wallpaper -1", WithLine(19, "-1")},
      {"32768 does not fit 16 bits", WithLine(4, "32768")},
      {"-32769 does not fit 16 bits", WithLine(4, "-32769")},
      {"a long digit string", WithLine(4, "123456789012345678901234567890")},
      {"empty line in the middle", WithLine(10, "")},
      {"blank line in the middle", WithLine(10, "   ")},
      {"text instead of a number", WithLine(10, "seven")},
      {"text after a number", WithLine(10, "7x")},
      {"two numbers on a line", WithLine(10, "7 7")},
      {"comma between numbers", WithLine(10, "7,0")},
      {"plus sign", WithLine(10, "+7")},
      {"blank between sign and digits", WithLine(10, "- 1")},
      {"sign without digits", WithLine(10, "-")},
      {"decimal point", WithLine(10, "7.0")},
      {"NUL byte in a line", WithLine(10, std::string("7\0", 2))},
      {"NUL bytes only", std::string(64, '\0')},
      {"CR inside a line", WithLine(10, "7\r0")},
      {"sign at the very end", eighteenLines + "-"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(ParseSettingsText(c.text).has_value()) << c.name;
  }
}

TEST(ParseSettingsText, AFileThatDoesNotGiveItsNumbersWithinTheLimitIsRefused) {
  // Blanks before the first number are skipped but count towards the limit. This text is exactly
  // kSettingsReadLimit bytes long with the numbers at its end; in the second one the numbers begin
  // only after that many blanks, so none of them is reached.
  const std::string withinLimit = std::string(kSettingsReadLimit - kBuiltInFile.size(), ' ') + kBuiltInFile;
  EXPECT_TRUE(ParseSettingsText(withinLimit).has_value());
  const std::string beyondLimit = std::string(kSettingsReadLimit, ' ') + kBuiltInFile;
  EXPECT_FALSE(ParseSettingsText(beyondLimit).has_value());
}

// Gives each test an empty directory and the path of a settings file in it that does not exist
// yet.
class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time apart; the removal clears
    // whatever an earlier process with the same id left.
    dir_ = fs::temp_directory_path() / ("zarn-settings-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    file_ = dir_ / "controlp.ini";
  }
  void TearDown() override {
    // A test may take away write permission on the directory, and if it stops early the removal
    // below would fail without this.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
  }
  // Names in the directory, to see that no temporary file is left behind.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
    // Directory order is unspecified, so the names are sorted to compare with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
  }
  fs::path dir_;
  fs::path file_;
};

TEST_F(SettingsFileTest, SaveWritesTheExactBytesAndReadGivesThemBack) {
  const DisplaySettings s = Changed(9, 1, 6);
  ASSERT_EQ(SaveSettingsFile(file_.string(), s), 0);
  EXPECT_EQ(Slurp(file_), SettingsFileText(s));
  // Builds the expected file without the writer. " 1 " is as long as the " 7 " it replaces, so the
  // total length is unchanged, and dropping the last 5 bytes removes exactly the " 0 " wallpaper
  // line before " 6 " takes its place.
  EXPECT_EQ(Slurp(file_), WithLine(10, " 1 ").substr(0, kBuiltInFile.size() - 5) + " 6 \r\n");
  const std::optional<DisplaySettings> back = ReadSettingsFile(file_.string());
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, s);
  EXPECT_EQ(Names(), std::vector<std::string>{"controlp.ini"});
}

TEST_F(SettingsFileTest, SaveReplacesTheOldFileAndKeepsItsPermissions) {
  Spit(file_, "old contents that are longer than the new file will be, by far, so truncation shows" +
                  std::string(500, 'x'));
  // Mode 0640 differs from the 0644 a new file gets under the common umask of 022, so a save that
  // put a fresh file in place without carrying the mode over would show.
  fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_EQ(SaveSettingsFile(file_.string(), DisplaySettings{}), 0);
  EXPECT_EQ(Slurp(file_), kBuiltInFile);
  EXPECT_EQ(fs::status(file_).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Names(), std::vector<std::string>{"controlp.ini"});
}

TEST_F(SettingsFileTest, NamesAreMatchedWithoutRegardToCase) {
  // Only the upper-case name exists while both calls ask for the lower-case one. The save has to
  // find the existing file as well, or the directory would end up with two.
  const fs::path upper = dir_ / "CONTROLP.INI";
  Spit(upper, WithLine(2, "3"));
  const std::optional<DisplaySettings> read = ReadSettingsFile(file_.string());
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, Changed(1, 3));
  ASSERT_EQ(SaveSettingsFile(file_.string(), DisplaySettings{}), 0);
  EXPECT_EQ(Names(), std::vector<std::string>{"CONTROLP.INI"});
  EXPECT_EQ(Slurp(upper), kBuiltInFile);
}

TEST_F(SettingsFileTest, SaveThroughALinkUpdatesTheFileItNamesAndKeepsTheLink) {
  const fs::path real = dir_ / "real.ini";
  Spit(real, "old");
  fs::create_symlink(real, file_);
  ASSERT_EQ(SaveSettingsFile(file_.string(), DisplaySettings{}), 0);
  // Renaming a new file onto the link's own path would turn the link into an ordinary file and
  // leave real.ini with its old text.
  EXPECT_TRUE(fs::is_symlink(file_));
  EXPECT_EQ(Slurp(real), kBuiltInFile);
}

TEST_F(SettingsFileTest, FilesThatDoNotReadGiveNothing) {
  struct Case {
    const char* name;
    std::string path;
  };
  fs::create_directories(dir_ / "adir");
  Spit(dir_ / "short.ini", kBuiltInFile.substr(0, 20));
  // /dev/zero opens and reads without error but has no end, so this case finishes only because the
  // read stops by itself.
  const Case cases[] = {
      {"missing file", (dir_ / "none.ini").string()},
      {"missing directory", (dir_ / "no" / "controlp.ini").string()},
      {"a directory", (dir_ / "adir").string()},
      {"a short file", (dir_ / "short.ini").string()},
      {"a device that never ends", "/dev/zero"},
      {"an empty device", "/dev/null"},
      {"empty name", ""},
  };
  for (const Case& c : cases) EXPECT_FALSE(ReadSettingsFile(c.path).has_value()) << c.name;
}

TEST_F(SettingsFileTest, AHugeFileIsJudgedByItsFirstNineteenLines) {
  // The blocks below close each stream before the file is read. In the good file the nineteen
  // lines come first and 128 x 65536 bytes follow; in the bad one the same amount of blanks comes
  // first and pushes the numbers past the read limit.
  const fs::path good = dir_ / "good.ini";
  const fs::path bad = dir_ / "bad.ini";
  {
    std::ofstream out(good, std::ios::binary);
    out << WithLine(3, "4");
    const std::string junk(1 << 16, '\xB0');
    for (int i = 0; i < 128; ++i) out << junk;  // 8 MB after the numbers
  }
  {
    std::ofstream out(bad, std::ios::binary);
    const std::string blanks(1 << 16, ' ');
    for (int i = 0; i < 128; ++i) out << blanks;  // 8 MB before them
    out << kBuiltInFile;
  }
  const std::optional<DisplaySettings> read = ReadSettingsFile(good.string());
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, Changed(2, 4));
  EXPECT_FALSE(ReadSettingsFile(bad.string()).has_value());
}

TEST_F(SettingsFileTest, LoadingFallsBackToTheSettingsBeforeTheReadWithTheDefaultWallpaper) {
  // Differs from the built-in values in two settings, so the result shows where it came from: a
  // fallback keeps 1 and 0 here, while a good file brings back 0 and 176.
  ScreenSettingValues before = kBuiltInScreenSettings;
  before[5] = 1;
  before[7] = 0;  // a picture was the desktop before
  struct Case {
    const char* name;
    std::string contents;  // empty: no file
    DisplaySettings expected;
  };
  const Case cases[] = {
      {"no file", "", DisplaySettings{before, 0}},
      {"refused value", WithLine(5, "16").substr(0, kBuiltInFile.size() - 5) + " 6 \r\n",
       DisplaySettings{before, 0}},
      {"short file", kBuiltInFile.substr(0, 40), DisplaySettings{before, 0}},
      {"good file", WithLine(19, "3"), Changed(7, 176, 3)},
  };
  for (const Case& c : cases) {
    // Without this, the file of one case would still be there for the next; removing a file that
    // does not exist is no error.
    fs::remove(file_);
    if (!c.contents.empty()) Spit(file_, c.contents);
    EXPECT_EQ(LoadSettingsFile(file_.string(), before), c.expected) << c.name;
  }
}

TEST_F(SettingsFileTest, FailedSavesGiveTheirErrno) {
  fs::create_directories(dir_ / "adir");
  EXPECT_EQ(SaveSettingsFile((dir_ / "no" / "controlp.ini").string(), DisplaySettings{}), ENOENT);
  EXPECT_EQ(SaveSettingsFile((dir_ / "adir").string(), DisplaySettings{}), EISDIR);
  EXPECT_EQ(SaveSettingsFile("", DisplaySettings{}), ENOENT);
  // A device is written in place, never replaced.
  EXPECT_EQ(SaveSettingsFile("/dev/full", DisplaySettings{}), ENOSPC);
  // A rename onto the path would have left a regular file in place of the device.
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

// A full disk during the save: the file-size limit makes the write fail the
// way a full disk does, after the new file was created.
TEST_F(SettingsFileTest, AFullDiskLeavesTheOldFileIntact) {
  const std::string old = WithLine(2, "9");
  Spit(file_, old);
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Going over the file-size limit raises SIGXFSZ, which ends the process by default. With the
  // signal ignored, the write returns EFBIG instead.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit tiny = saved;
  // Sixteen bytes is less than the settings text needs, so the write fails partway. Only the soft
  // limit is lowered; the hard limit stays, so an ordinary user can raise it again.
  tiny.rlim_cur = 16;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
  const int err = SaveSettingsFile(file_.string(), DisplaySettings{});
  // The limit holds for the whole process, so it is lifted before the checks, which may write
  // output of their own.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(err, EFBIG);
  EXPECT_EQ(Slurp(file_), old);
  // The partly written new file must be gone as well.
  EXPECT_EQ(Names(), std::vector<std::string>{"controlp.ini"});
}

TEST_F(SettingsFileTest, AReadOnlyFileIsNotReplaced) {
  // Write permission taken away from everybody, or from the owner alone:
  // the save fails as a write would, and the file keeps its bytes and mode.
  const std::string old = WithLine(2, "9");
  // Replacing a file by rename needs write permission on the directory only, so a save that did
  // not look at the file's own mode would succeed here. These two modes must give EACCES even for
  // the super-user.
  std::vector<fs::perms> modes = {fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                                  fs::perms::owner_read};
  // Others may write it, its owner may not; the super-user always may.
  if (geteuid() != 0)
    modes.push_back(fs::perms::owner_read | fs::perms::group_write | fs::perms::others_write);
  for (const fs::perms mode : modes) {
    fs::permissions(dir_, fs::perms::owner_all);
    // The file left by the previous mode is read-only, and an ordinary user could not open it for
    // writing again, so it is deleted and made anew.
    fs::remove(file_);
    Spit(file_, old);
    fs::permissions(file_, mode);
    EXPECT_EQ(SaveSettingsFile(file_.string(), DisplaySettings{}), EACCES);
    EXPECT_EQ(Slurp(file_), old);
    EXPECT_EQ(fs::status(file_).permissions() & fs::perms::all, mode);
    EXPECT_EQ(Names(), std::vector<std::string>{"controlp.ini"});
  }
}

TEST_F(SettingsFileTest, AReadOnlyDirectoryLeavesTheOldFileIntact) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the super-user";
  const std::string old = WithLine(2, "9");
  Spit(file_, old);
  // Read and execute still allow the file to be found and opened, but no entry can be created or
  // renamed. The file itself is writable, so the EACCES comes from the directory.
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(SaveSettingsFile(file_.string(), DisplaySettings{}), EACCES);
  fs::permissions(dir_, fs::perms::owner_all);
  EXPECT_EQ(Slurp(file_), old);
  EXPECT_EQ(Names(), std::vector<std::string>{"controlp.ini"});
}

}  // namespace
}  // namespace zarn
