// The shipped table of issuers IIN.DAT, read by this test's own reading of
// its documented form, and the payload reader's dates for every issuer in it.
#include <gtest/gtest.h>
#include <zarn/scan.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "compute/EntryTable.h"
#include "tests/validators/PayloadFixtures.h"

namespace zarn {
namespace {

struct IssuerRow {
  std::string iin;
  std::string code;
  std::vector<std::string> sources;
};

std::string ReadIssuerFile() {
  std::ifstream in(std::string(ZARN_SOURCE_DIR) + "/data/IIN.DAT", std::ios::binary);
  EXPECT_TRUE(in);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    if (end > at) words.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return words;
}

bool AllDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Reads the file as its header documents it; every line that is not of that
// form fails the test.
std::vector<IssuerRow> ReadIssuers(const std::string& text) {
  std::vector<IssuerRow> issuers;
  std::set<std::string> sourceKeys;
  std::string expect;  // "title" after a source, "sources" after an issuer
  int number = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find("\r\n", at);
    EXPECT_NE(end, std::string::npos) << "line " << number + 1 << " does not end with CR LF";
    if (end == std::string::npos) break;
    const std::string line = text.substr(at, end - at);
    at = end + 2;
    ++number;
    SCOPED_TRACE("line " + std::to_string(number) + ": " + line);
    EXPECT_EQ(line.find_first_of("\r\n\t"), std::string::npos);
    if (line.empty() || line[0] == ';') continue;
    const std::vector<std::string> words = Words(line);
    EXPECT_GE(words.size(), 2u);
    if (words.size() < 2) continue;
    const std::string& keyword = words[0];
    if (!expect.empty()) {
      EXPECT_EQ(keyword, expect);
      expect.clear();
    }
    if (keyword == "source") {
      EXPECT_EQ(words.size(), 3u);
      if (words.size() != 3) continue;
      EXPECT_TRUE(sourceKeys.insert(words[1]).second) << "source given twice";
      EXPECT_EQ(words[2].rfind("https://", 0), 0u);
      expect = "title";
    } else if (keyword == "title") {
    } else if (keyword == "issuer") {
      EXPECT_EQ(words.size(), 3u);
      if (words.size() != 3) continue;
      EXPECT_EQ(words[1].size(), 6u);
      EXPECT_TRUE(AllDigits(words[1]));
      EXPECT_EQ(words[2].size(), 2u);
      issuers.push_back({words[1], words[2], {}});
      expect = "sources";
    } else if (keyword == "sources") {
      EXPECT_FALSE(issuers.empty());
      if (issuers.empty()) continue;
      for (std::size_t i = 1; i < words.size(); ++i) {
        EXPECT_TRUE(sourceKeys.count(words[i])) << "source " << words[i] << " is not given above";
        issuers.back().sources.push_back(words[i]);
      }
    } else {
      ADD_FAILURE() << "unknown keyword " << keyword;
    }
  }
  EXPECT_TRUE(expect.empty()) << "the file ends where a " << expect << " line belongs";
  return issuers;
}

// The codes of the 61 jurisdictions of the selection list: every entry that
// is no card brand nor the Social Insurance Number.
std::set<std::string> JurisdictionCodes() {
  std::set<std::string> codes;
  for (const Entry& entry : kEntryList)
    if (entry.kind != EntryKind::Validator) codes.insert(std::string(entry.datFile, 2));
  return codes;
}

TEST(IssuerData, OneSourcedRowForEachOfThe61Jurisdictions) {
  const std::string text = ReadIssuerFile();
  ASSERT_FALSE(text.empty());
  EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= 0x20 && c < 0x7f) || c == '\r' || c == '\n';
  })) << "IIN.DAT is ASCII text";
  EXPECT_EQ(text[0], ';') << "a comment says what the file is";

  const std::vector<IssuerRow> issuers = ReadIssuers(text);
  ASSERT_EQ(issuers.size(), 61u);
  std::set<std::string> iins, codes;
  for (const IssuerRow& row : issuers) {
    EXPECT_TRUE(iins.insert(row.iin).second) << row.iin << " twice";
    EXPECT_TRUE(codes.insert(row.code).second) << row.code << " twice";
    EXPECT_FALSE(row.sources.empty()) << row.code;
  }
  EXPECT_EQ(codes, JurisdictionCodes());
}

// The payload reader takes the dates of a card that names neither its
// country nor an address as its issuer writes them: CCYYMMDD for the
// provinces, MMDDCCYY for the states and the District.
TEST(IssuerData, ThePayloadReaderReadsEveryIssuersDatesItsWay) {
  const std::set<std::string> provinces = {"AB", "BC", "MB", "NB", "NF", "NS", "ON", "PI", "QE", "SK"};
  for (const IssuerRow& row : ReadIssuers(ReadIssuerFile())) {
    SCOPED_TRACE(row.code);
    const bool canadian = provinces.count(row.code) > 0;
    const Payload p = ParsePayload(testing::MakePayload(
        "ANSI ", row.iin, 9, 0, {{"DL", {"DAQ1", "DCSA", canadian ? "DBB19850315" : "DBB03151985"}}}));
    ASSERT_TRUE(p.Ok());
    EXPECT_EQ(p.iin, row.iin);
    EXPECT_EQ(p.birthDate.year, 1985);
    EXPECT_EQ(p.birthDate.month, 3);
    EXPECT_EQ(p.birthDate.day, 15);
    EXPECT_TRUE(p.warnings.empty()) << p.warnings.front();
  }
}

}  // namespace
}  // namespace zarn
