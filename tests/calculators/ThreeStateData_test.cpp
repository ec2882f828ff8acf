// The shipped name list MDMIMN.DAT and month-and-day table THREE.DAT against
// the readable tables they are built from (tools/three-state/), and the
// published check values of both.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "calculators/FirstNameNumber.h"
#include "calculators/MonthDayCodes.h"
#include "calculators/ThreeStateCalculator.h"
#include "tests/ScratchDir.h"

namespace zarn {
namespace {

using testing::ReadBytes;

const std::filesystem::path kRoot = ZARN_SOURCE_DIR;
const std::filesystem::path kShippedData = kRoot / "data";
const std::filesystem::path kTables = kRoot / "tools" / "three-state";
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The lines of a table file that are neither blank nor comments.
std::vector<std::string> TableLines(const std::string& name) {
  std::ifstream in(kTables / name);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  }
  return lines;
}

bool IsCapitals(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// One item of a BLOCK line: "NAME code" or "NAME code ... NAME code".
struct BlockItem {
  std::string first;
  int firstCode = 0;
  std::string last;  // empty for a single name
  int lastCode = 0;
};

bool ReadBlockItem(const std::string& text, BlockItem& item) {
  std::istringstream in(text);
  std::string dots;
  if (!(in >> item.first >> item.firstCode) || !IsCapitals(item.first)) return false;
  if (!(in >> dots)) return true;
  std::string rest;
  return dots == "..." && (in >> item.last >> item.lastCode) && IsCapitals(item.last) && !(in >> rest);
}

// Code -> name, from BASE and BLOCK lines. Fails the test on a code given
// twice or a run that does not count one code per letter.
std::map<int, std::string> FirstNameCodes() {
  std::map<int, std::string> codes;
  std::map<char, std::string> blocks;
  std::map<char, int> bases;
  auto put = [&](int code, const std::string& name) {
    EXPECT_TRUE(codes.emplace(code, name).second) << "code " << code << " given twice";
  };
  for (const std::string& line : TableLines("first-names.txt")) {
    std::istringstream in(line);
    std::string kind, letter;
    in >> kind >> letter;
    int code = 0;
    if (kind == "BASE" && letter.size() == 1 && IsCapitals(letter) && (in >> code)) {
      bases[letter[0]] = code;
    } else if (kind == "BLOCK" && letter.size() == 2 && letter[1] == ':' && IsCapitals(letter.substr(0, 1))) {
      blocks[letter[0]] = line.substr(line.find(':') + 1);
    } else {
      ADD_FAILURE() << "cannot read: " << line;
    }
  }
  EXPECT_EQ(bases.size(), 26u);
  for (const auto& [letter, code] : bases) {
    put(code, std::string(1, letter));
    const auto it = blocks.find(letter);
    if (it == blocks.end()) {
      for (int k = 1; k <= 26; ++k) put(code + k, std::string(1, letter) + kAlphabet[k - 1]);
      continue;
    }
    std::stringstream items(it->second);
    for (std::string text; std::getline(items, text, ',');) {
      BlockItem item;
      if (!ReadBlockItem(text, item)) {
        ADD_FAILURE() << "cannot read: " << text;
        continue;
      }
      if (item.last.empty()) {
        put(item.firstCode, item.first);
        continue;
      }
      const std::string stem = item.first.substr(0, item.first.size() - 1);
      EXPECT_EQ(stem, item.last.substr(0, item.last.size() - 1)) << text;
      EXPECT_EQ(item.last.back() - item.first.back(), item.lastCode - item.firstCode) << text;
      for (int c = item.firstCode; c <= item.lastCode; ++c) {
        put(c, stem + static_cast<char>(item.first.back() + (c - item.firstCode)));
      }
    }
  }
  return codes;
}

TEST(ThreeStateDataTest, NameListIsTheFirstNameTable) {
  const std::map<int, std::string> codes = FirstNameCodes();
  ASSERT_EQ(codes.size(), 999u - 27u + 1u) << "every code from 27 to 999 has exactly one name";
  EXPECT_EQ(codes.begin()->first, 27);
  EXPECT_EQ(codes.rbegin()->first, 999);
  std::string expected;
  for (int k = 0; k < 26; ++k) expected += std::string(1, kAlphabet[k]) + "\r\n";
  for (const auto& [code, name] : codes) expected += name + "\r\n";
  EXPECT_EQ(ReadBytes(kShippedData / kNameListFile), expected);
}

TEST(ThreeStateDataTest, MonthDayTableIsTheMonthDayCodeTable) {
  const std::map<std::string, int> months = {{"Jan", 0}, {"Feb", 1}, {"Mar", 2},  {"Apr", 3},
                                             {"May", 4}, {"Jun", 5}, {"Jul", 6},  {"Aug", 7},
                                             {"Sep", 8}, {"Oct", 9}, {"Nov", 10}, {"Dec", 11}};
  const int monthDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  std::string expected(kMonthDayFileBytes, '\0');
  int seen = 0;
  for (const std::string& line : TableLines("month-day-codes.txt")) {
    std::istringstream in(line);
    std::string month;
    in >> month;
    const auto it = months.find(month);
    ASSERT_NE(it, months.end()) << line;
    ++seen;
    int day = 0;
    for (int code; in >> code;) {
      ++day;
      ASSERT_LE(day, 31) << month;
      const std::size_t at = static_cast<std::size_t>(it->second * kMonthDayRecordBytes + 2 * day);
      expected[at] = static_cast<char>(code & 0xff);
      expected[at + 1] = static_cast<char>((code >> 8) & 0xff);
    }
    EXPECT_EQ(day, monthDays[it->second]) << month;
  }
  EXPECT_EQ(seen, 12);
  EXPECT_EQ(ReadBytes(kShippedData / kMonthDayFile), expected);
}

TEST(ThreeStateDataTest, PublishedFirstNameCodesHold) {
  struct Case {
    const char* name;
    int16_t number;
  };
  const Case cases[] = {
      {"AARON", 28},    {"JILL", 414},    {"JOSEPH", 441}, {"ROBERT", 745},    {"LINDA", 522},
      {"LOUISE", 549},  {"EASTMAN", 162}, {"BENNETT", 85}, {"A", 27},          {"BZ", 106},
      {"ZA", 974},      {"ZZ", 999},      {"EDWARD", 189}, {"ELIZABETH", 210}, {"ELLEN", 214},
      {"HENRY", 303},   {"JAMES", 367},   {"JOHN", 429},   {"MARGARET", 586},  {"MARY", 587},
      {"WILLIAM", 887}, {"ALZ", 65},      {"WIZ", 901},    {"ELJ", 211},       {"KZ", 486},
  };
  FirstNameLookup names(kShippedData.string());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(names.FirstNameNumber(c.name), c.number);
  }
  // The letters on lines 1 to 26 are never searched: a one-letter name takes
  // its code from the letter's own entry further down.
  for (int k = 0; k < 26; ++k) EXPECT_GE(names.FirstNameNumber(std::string(1, kAlphabet[k])), 27);
}

TEST(ThreeStateDataTest, PublishedMonthDayCodesHold) {
  struct Case {
    int month;
    int day;
    int16_t code;
  };
  const Case cases[] = {
      {1, 2, 7},
      {1, 3, 10},
      {1, 4, 12},
      {1, 9, 27},
      {1, 10, 30},
      {1, 11, 32},
      {2, 27, 151},
      {11, 24, 898},
      {1, 1, 2},
      {12, 31, 998},
      {2, 29, 156},
      {7, 15, 559},
      // Day 0 and the days a month does not have hold 0.
      {1, 0, 0},
      {12, 0, 0},
      {2, 30, 0},
      {2, 31, 0},
      {4, 31, 0},
      {6, 31, 0},
      {9, 31, 0},
      {11, 31, 0},
  };
  MonthDayTable table;
  ASSERT_EQ(table.Read((kShippedData / kMonthDayFile).string()), "");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.day));
    EXPECT_EQ(table.Code(c.month, c.day), c.code);
  }
  for (int month : {0, -1, 13}) EXPECT_FALSE(table.Code(month, 1).has_value()) << month;
  for (int day : {-1, 32}) EXPECT_FALSE(table.Code(1, day).has_value()) << day;
}

// The help file of each state: a DOS text of CR LF lines of at most 72
// columns without tabs, that the help viewer can hold, naming the markers the
// screen writes.
TEST(ThreeStateDataTest, HelpFilesAreDosTexts) {
  for (const char* datFile : {"MD.DAT", "MI.DAT", "MN.DAT"}) {
    const std::string name = ThreeStateCalculator::HelpFileFor(datFile);
    SCOPED_TRACE(name);
    const std::string text = ReadBytes(kShippedData / name);
    ASSERT_FALSE(text.empty());
    EXPECT_LE(text.size(), 32767u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    std::size_t start = 0;
    int line = 1;
    while (start < text.size()) {
      const std::size_t end = text.find("\r\n", start);
      ASSERT_NE(end, std::string::npos) << "line " << line << " has no CR LF";
      const std::string content = text.substr(start, end - start);
      EXPECT_LE(content.size(), 72u) << "line " << line;
      EXPECT_EQ(content.find_first_of("\t\r\n"), std::string::npos) << "line " << line;
      start = end + 2;
      ++line;
    }
    for (const char* marker : {"INCOMPLETE", kThreeStateBadDate}) {
      EXPECT_NE(text.find(marker), std::string::npos) << marker;
    }
  }
}

}  // namespace
}  // namespace zarn
