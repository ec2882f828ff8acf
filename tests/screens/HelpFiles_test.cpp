// Every help file a screen pushes is in the data directory as a DOS text the
// help viewer can show whole, and each calculator and validator names the
// help file of its own entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "compute/Calculator.h"
#include "compute/EntryTable.h"
#include "compute/MemoryForm.h"
#include "engine/CalculatorRegistry.h"
#include "tests/ScratchDir.h"

namespace zarn {
namespace {

const std::filesystem::path kDataDir = std::filesystem::path(ZARN_SOURCE_DIR) / "data";

struct HelpFileCase {
  const char* file;
  std::vector<const char*> mustMention;  // keys and messages of the screen
};

// The keys of every screen with entry fields.
const std::vector<const char*> kFieldKeys = {"Enter", "Tab", "Esc", "F1", "Ctrl+M", "Ctrl+E", "Ctrl+P"};

const std::vector<HelpFileCase>& HelpFileCases() {
  static const std::vector<HelpFileCase> cases = {
      {"ZARN.HLP",
       {"Alt+M",
        "F10",
        "F1",
        "Ctrl+M",
        "Ctrl+P",
        "Ctrl+D",
        "Ctrl+X",
        "Esc",
        "QUIT?",
        "Printer Error",
        "File Output Error",
        "File Error",
        "controlp.ini",
        "--printer",
        "ZARN_PRINTER",
        "Display Options",
        "About ZARN",
        "Exit Program",
        "More Details",
        "Ctrl+E",
        "RapidPrint",
        "Disk File Output",
        "Scan Licence"}},
      {"READ.HLP",
       {"Up", "PgUp", "PgDn", "Home", "End", "Esc", "Ctrl+P", "Shift", "More Details", "Ctrl+E",
        "File Error"}},
      {"CA.HLP", kFieldKeys},
      {"CO.HLP", kFieldKeys},
      {"FL.HLP", kFieldKeys},
      {"IL.HLP", kFieldKeys},
      {"MD.HLP", kFieldKeys},
      {"MI.HLP", kFieldKeys},
      {"MN.HLP", kFieldKeys},
      {"MO.HLP", kFieldKeys},
      {"NH.HLP", kFieldKeys},
      {"NV.HLP", kFieldKeys},
      {"WA.HLP", kFieldKeys},
      {"WI.HLP", kFieldKeys},
      {"AX.HLP", kFieldKeys},
      {"DI.HLP", kFieldKeys},
      {"DS.HLP", kFieldKeys},
      {"MC.HLP", kFieldKeys},
      {"VS.HLP", kFieldKeys},
      {"SI.HLP", kFieldKeys},
      {"SCAN.HLP",
       {"Scan Licence", "burst", "paste", "Esc", "F1", "PgUp", "consistent", "inconsistent", "cannot tell",
        "END Scan Licence", "File Error", "IIN.DAT"}},
      {"FILE.HLP",
       {"Output to File:", "Space", "*.TXT", "OK", "Cancel", "Esc", "Enter", "CR LF", "File Output Error"}},
      // The Control Panel's help comes with the Control Panel; enable this row
      // once data/CONTROLP.HLP is there.
      {"CONTROLP.HLP", {"OK", "Cancel", "Esc", "controlp.ini"}},
  };
  return cases;
}

TEST(HelpFilesTest, EachIsADosTextTheViewerShowsWhole) {
  for (const HelpFileCase& c : HelpFileCases()) {
    SCOPED_TRACE(c.file);
    const std::filesystem::path path = kDataDir / c.file;
    ASSERT_TRUE(std::filesystem::is_regular_file(path)) << "missing";
    const std::string text = testing::ReadBytes(path);
    ASSERT_FALSE(text.empty()) << "empty or unreadable";
    EXPECT_LE(text.size(), 32767u);
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n") << "the last line has no CR LF";
    std::size_t lineStart = 0;
    int line = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const auto byte = static_cast<unsigned char>(text[i]);
      if (byte == '\r') {
        ASSERT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "CR without LF in line " << line;
        EXPECT_LE(i - lineStart, 72u) << "line " << line << " is too wide";
        EXPECT_FALSE(i > lineStart && text[i - 1] == ' ') << "blank at the end of line " << line;
        ++i;
        lineStart = i + 1;
        ++line;
        continue;
      }
      ASSERT_NE(byte, '\n') << "LF without CR in line " << line;
      ASSERT_NE(byte, '\t') << "tab in line " << line;
      EXPECT_TRUE((byte >= 32 && byte < 127) || byte == 254) << "byte " << int{byte} << " in line " << line;
    }
  }
}

TEST(HelpFilesTest, EachExplainsTheKeysAndMessagesOfItsScreen) {
  for (const HelpFileCase& c : HelpFileCases()) {
    SCOPED_TRACE(c.file);
    const std::string text = testing::ReadBytes(kDataDir / c.file);
    for (const char* word : c.mustMention) EXPECT_NE(text.find(word), std::string::npos) << word;
  }
}

// A help file with a readable source in tools/helptexts is the source in
// code page 437 with CR LF line ends: neither was edited without the other.
TEST(HelpFilesTest, GeneratedFilesMatchTheirSources) {
  const std::filesystem::path sources = std::filesystem::path(ZARN_SOURCE_DIR) / "tools" / "helptexts";
  std::vector<std::string> built;
  for (const auto& entry : std::filesystem::directory_iterator(sources)) {
    if (entry.path().extension() != ".txt") continue;
    std::string name = entry.path().stem().string();
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return std::toupper(ch); });
    name += ".HLP";
    SCOPED_TRACE(name);
    const std::string source = testing::ReadBytes(entry.path());
    std::string expected;
    for (std::size_t i = 0; i < source.size(); ++i) {
      if (source.compare(i, 3, "\xE2\x96\xA0") == 0) {  // the small filled square, UTF-8
        expected += '\xFE';
        i += 2;
      } else if (source[i] == '\n') {
        expected += "\r\n";
      } else {
        expected += source[i];
      }
    }
    const std::string actual = testing::ReadBytes(kDataDir / name);
    const auto differ = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    EXPECT_TRUE(actual == expected) << "differs from its source at byte " << (differ.first - actual.begin())
                                    << "; run tools/make_helptexts.py";
    built.push_back(name);
  }
  for (const char* name : {"ZARN.HLP", "READ.HLP", "FILE.HLP", "SCAN.HLP"}) {
    EXPECT_NE(std::find(built.begin(), built.end(), name), built.end()) << name << " has no source";
  }
}

struct SetupCase {
  const char* listText;
  const char* datFile;
  const char* helpFile;
};

const SetupCase kSetupCases[] = {
    {"California", "CA.DAT", "CA.HLP"},
    {"Colorado", "CO.DAT", "CO.HLP"},
    {"Florida", "FL.DAT", "FL.HLP"},
    {"Illinois", "IL.DAT", "IL.HLP"},
    {"Maryland", "MD.DAT", "MD.HLP"},
    {"Michigan", "MI.DAT", "MI.HLP"},
    {"Minnesota", "MN.DAT", "MN.HLP"},
    {"Missouri", "MO.DAT", "MO.HLP"},
    {"Nevada", "NV.DAT", "NV.HLP"},
    {"New Hampshire", "NH.DAT", "NH.HLP"},
    {"Washington", "WA.DAT", "WA.HLP"},
    {"Wisconsin", "WI.DAT", "WI.HLP"},
    {"AMEX", "AX.DAT", "AX.HLP"},
    {"Carte Blanche", "DI.DAT", "DI.HLP"},
    {"Diners Club", "DI.DAT", "DI.HLP"},
    {"Discover", "DS.DAT", "DS.HLP"},
    {"MasterCard", "MC.DAT", "MC.HLP"},
    {"Visa", "VS.DAT", "VS.HLP"},
    {"Social Insurance Number (Canada)", "SI.DAT", "SI.HLP"},
};

class HelpFilesSetupTest : public ::testing::Test {
 protected:
};

TEST_F(HelpFilesSetupTest, EachCalculatorNamesTheHelpFileOfItsEntry) {
  for (const SetupCase& c : kSetupCases) {
    SCOPED_TRACE(c.listText);
    const Entry* entry = FindEntry(c.listText);
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->kind, EntryKind::Information);
    EXPECT_STREQ(entry->datFile, c.datFile);

    testing::ScopedChdir inData(kDataDir);
    std::unique_ptr<Calculator> calculator = MakeCalculator(*entry);
    ASSERT_NE(calculator, nullptr);
    MemoryForm form(c.listText);
    ASSERT_TRUE(calculator->Setup(form)) << "a data file failed";
    EXPECT_TRUE(form.FileErrors().empty());
    EXPECT_EQ(calculator->HelpFile(), c.helpFile);
    EXPECT_TRUE(std::filesystem::is_regular_file(c.helpFile)) << "not in the data directory";
  }
}

TEST_F(HelpFilesSetupTest, EveryCalculatorAndValidatorEntryIsInTheTables) {
  for (const Entry& entry : EntryTable()) {
    if (entry.kind == EntryKind::Information) continue;
    SCOPED_TRACE(entry.text);
    const auto row = std::find_if(std::begin(kSetupCases), std::end(kSetupCases),
                                  [&](const SetupCase& c) { return std::string(c.listText) == entry.text; });
    ASSERT_NE(row, std::end(kSetupCases)) << "no Setup case";
    const auto& files = HelpFileCases();
    EXPECT_NE(std::find_if(files.begin(), files.end(),
                           [&](const HelpFileCase& f) { return std::string(f.file) == row->helpFile; }),
              files.end())
        << row->helpFile << " is not checked as a help file";
  }
}

}  // namespace
}  // namespace zarn
