// The information texts in data/ and their readable sources in tools/infotexts/.
// Each text is shown whole in the 74-column text box, so every line must fit it
// without wrapping, and each data file must be exactly what its source converts to.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "compute/EntryTable.h"

namespace zarn {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxColumns = 72;
constexpr std::size_t kMaxBytes = 32767;

const fs::path kRoot = ZARN_SOURCE_DIR;

std::optional<std::string> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// "AL.DAT" -> "AL"
std::string Stem(const std::string& datFile) { return datFile.substr(0, datFile.find('.')); }

// UTF-8 source text to the bytes of the data file: printable ASCII stays, the
// small filled square U+25A0 becomes byte 254, LF becomes CR LF. Anything else
// (a CR, a tab, another character) gives no result.
std::optional<std::string> ConvertSource(const std::string& utf8) {
  static const std::string kSquare = "\xE2\x96\xA0";
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c == '\n') {
      out += "\r\n";
    } else if (c >= 0x20 && c <= 0x7E) {
      out += static_cast<char>(c);
    } else if (utf8.compare(i, kSquare.size(), kSquare) == 0) {
      out += '\xFE';
      i += kSquare.size() - 1;
    } else {
      return std::nullopt;
    }
  }
  return out;
}

// The faults of a data file's bytes as the text box would show them; empty when none.
std::vector<std::string> LayoutFaults(const std::string& bytes) {
  std::vector<std::string> faults;
  if (bytes.empty()) faults.push_back("empty");
  if (bytes.size() > kMaxBytes) faults.push_back("longer than 32767 bytes");
  if (!bytes.empty() && (bytes.size() < 2 || bytes.compare(bytes.size() - 2, 2, "\r\n") != 0))
    faults.push_back("last line has no CR LF");
  std::size_t lineStart = 0;
  int lineNumber = 1;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    const std::string where = "line " + std::to_string(lineNumber) + ": ";
    if (c == '\t') faults.push_back(where + "tab");
    if (c == '\n') {
      faults.push_back(where + "LF without CR");
    } else if (c == '\r') {
      if (i + 1 >= bytes.size() || bytes[i + 1] != '\n') {
        faults.push_back(where + "CR without LF");
        continue;
      }
      const std::size_t length = i - lineStart;
      if (length > kMaxColumns) faults.push_back(where + std::to_string(length) + " columns");
      if (length > 0 && bytes[i - 1] == ' ') faults.push_back(where + "blank at the end");
      ++i;  // the LF of this CR LF
      lineStart = i + 1;
      ++lineNumber;
    }
  }
  if (lineStart < bytes.size() && bytes.size() - lineStart > kMaxColumns)
    faults.push_back("last line: " + std::to_string(bytes.size() - lineStart) + " columns");
  return faults;
}

// A text of exactly `size` bytes (at least 2) made of short, sound lines.
std::string Filler(std::size_t size) {
  const std::string line = std::string(70, 'x') + "\r\n";
  std::string out;
  while (size - out.size() >= line.size() + 2) out += line;
  out += std::string(size - out.size() - 2, 'x') + "\r\n";
  return out;
}

std::set<std::string> InformationFileNames() {
  std::set<std::string> names;
  for (const Entry& e : EntryTable()) names.insert(e.datFile);
  return names;
}

TEST(InfoTextConversion, MapsEachCharacterAsTheDataFileNeedsIt) {
  struct Case {
    const char* name;
    std::string source;
    std::optional<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"plain line", "ABC\n", std::string("ABC\r\n")},
      {"two lines", "A\nB\n", std::string("A\r\nB\r\n")},
      {"empty line kept", "A\n\nB\n", std::string("A\r\n\r\nB\r\n")},
      {"small square becomes 254", "07SHJ6015\xE2\x96\xA0\n", std::string("07SHJ6015\xFE\r\n")},
      {"square between letters",
       "A\xE2\x96\xA0"
       "B\n",
       std::string("A\xFE"
                   "B\r\n")},
      {"printable edges", " ~\n", std::string(" ~\r\n")},
      {"carriage return refused", "A\r\n", std::nullopt},
      {"tab refused", "A\tB\n", std::nullopt},
      {"other character refused", "caf\xC3\xA9\n", std::nullopt},
      {"other three-byte character refused", "\xE2\x96\xA1\n", std::nullopt},
      {"cut square refused", "\xE2\x96\n", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConvertSource(c.source), c.expected) << c.name;
  }
}

TEST(InfoTextLayout, FindsEveryKindOfFault) {
  struct Case {
    const char* name;
    std::string bytes;
    bool sound;
  };
  const std::vector<Case> cases = {
      {"good text", "TITLE\r\n\r\nText.\r\n", true},
      {"72 columns fit", std::string(72, 'x') + "\r\n", true},
      {"73 columns do not", std::string(73, 'x') + "\r\n", false},
      {"long last line without end", "A\r\n" + std::string(73, 'x'), false},
      {"empty file", "", false},
      {"bare LF", "A\nB\r\n", false},
      {"bare CR", "A\rB\r\n", false},
      {"LF CR order", "A\n\rB\r\n", false},
      {"no final line end", "A\r\nB", false},
      {"tab", "A\tB\r\n", false},
      {"trailing blank", "A \r\n", false},
      {"32767 bytes fit", Filler(kMaxBytes), true},
      {"32768 bytes do not", Filler(kMaxBytes + 1), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LayoutFaults(c.bytes).empty(), c.sound) << c.name;
  }
}

TEST(InfoTexts, EveryEntryHasAFittingDataFile) {
  for (const std::string& name : InformationFileNames()) {
    const auto bytes = ReadBytes(kRoot / "data" / name);
    ASSERT_TRUE(bytes.has_value()) << name << " is missing";
    for (const std::string& fault : LayoutFaults(*bytes)) ADD_FAILURE() << name << ": " << fault;
  }
}

TEST(InfoTexts, EveryDataFileIsItsConvertedSource) {
  for (const std::string& name : InformationFileNames()) {
    const fs::path sourcePath = kRoot / "tools" / "infotexts" / (Stem(name) + ".txt");
    const auto source = ReadBytes(sourcePath);
    ASSERT_TRUE(source.has_value()) << sourcePath << " is missing";
    const auto converted = ConvertSource(*source);
    ASSERT_TRUE(converted.has_value()) << sourcePath << " holds a character the texts may not use";
    const auto data = ReadBytes(kRoot / "data" / name);
    ASSERT_TRUE(data.has_value()) << name << " is missing";
    EXPECT_TRUE(*converted == *data) << name << " differs from its source; run tools/make_infotexts.py";
  }
}

TEST(InfoTexts, EverySourceBelongsToAnEntry) {
  const std::set<std::string> names = InformationFileNames();
  for (const auto& file : fs::directory_iterator(kRoot / "tools" / "infotexts")) {
    if (file.path().extension() != ".txt") continue;
    const std::string datFile = file.path().stem().string() + ".DAT";
    EXPECT_TRUE(names.count(datFile) == 1) << file.path() << " belongs to no entry";
  }
}

TEST(InfoTexts, EachTextOpensWithItsOwnHeading) {
  // The heading names the jurisdiction or card as the list shows it, in capitals,
  // so that a text copied under the wrong file name is caught.
  for (const Entry& e : EntryTable()) {
    const auto bytes = ReadBytes(kRoot / "data" / e.datFile);
    ASSERT_TRUE(bytes.has_value()) << e.datFile << " is missing";
    const std::string firstLine = bytes->substr(0, bytes->find("\r\n"));
    std::string word = e.text;
    word = word.substr(0, word.find(' '));
    for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_NE(firstLine.find(word), std::string::npos) << e.datFile << " heading: " << firstLine;
  }
}

}  // namespace
}  // namespace zarn
