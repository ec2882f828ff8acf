// The reader of the issuer table: a small table read whole and looked up by
// IIN and by code; every kind of fault refused with the line that holds it
// and nothing of the table kept; a file that cannot be read named by its
// run-time error.
#include "validators/IssuerTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>

#include "compute/EntryTable.h"
#include "tests/ScratchDir.h"

namespace zarn {
namespace {

constexpr char kSmallTable[] =
    "; two sources and three issuers\r\n"
    "source STD https://example.org/card-design.pdf\r\n"
    "title The card design standard\r\n"
    "\r\n"
    "source GUIDE https://example.org/guide.pdf\r\n"
    "title An implementation guide\r\n"
    "issuer 636010 FL\r\n"
    "sources STD GUIDE\r\n"
    "issuer 636016 NF\r\n"
    "sources STD\r\n"
    "issuer 604428 QE\r\n"
    "sources GUIDE\r\n";

TEST(IssuerTable, ReadsSourcesAndIssuersAndFindsThemByIinAndCode) {
  IssuerTable table;
  ASSERT_EQ(table.Parse(kSmallTable), "");
  ASSERT_EQ(table.Sources().size(), 2u);
  EXPECT_EQ(table.Sources()[1].key, "GUIDE");
  EXPECT_EQ(table.Sources()[1].url, "https://example.org/guide.pdf");
  EXPECT_EQ(table.Sources()[1].title, "An implementation guide");
  ASSERT_EQ(table.Issuers().size(), 3u);

  const Issuer* florida = table.Find("636010");
  ASSERT_NE(florida, nullptr);
  EXPECT_EQ(florida->code, "FL");
  EXPECT_EQ(florida->sources, (std::vector<std::string>{"STD", "GUIDE"}));
  EXPECT_EQ(table.FindCode("QE"), &table.Issuers()[2]);
  EXPECT_EQ(table.Find("604428"), &table.Issuers()[2]);
  for (const char* none : {"636011", "63601", "6360100", ""}) EXPECT_EQ(table.Find(none), nullptr) << none;
  EXPECT_EQ(table.FindCode("TX"), nullptr);
  EXPECT_EQ(table.FindCode("fl"), nullptr);
}

TEST(IssuerTable, TheShippedTableHasOneIssuerForEachOfTheSixtyOneJurisdictions) {
  IssuerTable table;
  ASSERT_EQ(table.Read(std::string(ZARN_SOURCE_DIR) + "/data/IIN.DAT"), "");
  EXPECT_EQ(table.Issuers().size(), 61u);
  std::size_t jurisdictions = 0;
  for (const Entry& entry : kEntryList) {
    if (entry.kind == EntryKind::Validator) continue;
    ++jurisdictions;
    const std::string code = std::string(entry.datFile).substr(0, 2);
    const Issuer* issuer = table.FindCode(code);
    ASSERT_NE(issuer, nullptr) << entry.text;
    EXPECT_EQ(table.Find(issuer->iin), issuer) << entry.text;
    EXPECT_FALSE(issuer->sources.empty()) << entry.text;
  }
  EXPECT_EQ(jurisdictions, 61u);
  // A few that every source agrees on.
  for (const auto& [iin, code] :
       {std::pair{"636010", "FL"}, {"636000", "VA"}, {"636016", "NF"}, {"604428", "QE"}}) {
    ASSERT_NE(table.Find(iin), nullptr) << iin;
    EXPECT_EQ(table.Find(iin)->code, code) << iin;
  }
  for (const IssuerSource& source : table.Sources()) {
    EXPECT_EQ(source.url.rfind("https://", 0), 0u) << source.key;
    EXPECT_FALSE(source.title.empty()) << source.key;
  }
}

TEST(IssuerTable, AFaultIsRefusedWithItsLineAndLeavesNoTable) {
  const std::string head =
      "source STD https://example.org/a\n"
      "title The standard\n";
  struct Case {
    std::string text;
    std::string error;
  };
  const Case cases[] = {
      {head + "issuer 63601 FL\nsources STD\n", "line 3: the IIN '63601' is not 6 digits"},
      {head + "issuer 63601A FL\nsources STD\n", "line 3: the IIN '63601A' is not 6 digits"},
      {head + "issuer 636010 XX\nsources STD\n", "line 3: 'XX' is the code of no jurisdiction's entry"},
      {head + "issuer 636010 VS\nsources STD\n", "line 3: 'VS' is the code of no jurisdiction's entry"},
      {head + "issuer 636010\nsources STD\n", "line 3: an issuer is its IIN and the code of its entry"},
      {head + "issuer 636010 FL\nsources STD\nissuer 636010 GA\nsources STD\n",
       "line 5: the IIN 636010 is given twice (FL and GA)"},
      {head + "issuer 636010 FL\nsources OTHER\n", "line 4: no source has the key OTHER"},
      {head + "issuer 636010 FL\nsources STD STD\n", "line 4: the source STD is named twice"},
      {head + "issuer 636010 FL\nissuer 636011 GA\n", "line 4: 'sources' must come next, not 'issuer'"},
      {head + "issuer 636010 FL\n", "line 4: the table ends in the middle of an item"},
      {"source STD https://example.org/a\nissuer 636010 FL\n",
       "line 2: 'title' must come next, not 'issuer'"},
      {head + "title Again\n", "line 3: a title belongs after its source"},
      {head + "sources STD\n", "line 3: the sources belong after an issuer"},
      {head + "source STD https://example.org/b\ntitle Twice\n", "line 3: the source STD is given twice"},
      {head + "source ONLYKEY\ntitle T\n", "line 3: a source is its key and its URL"},
      {head + "issuer  636010 FL\nsources STD\n", "line 3: 'issuer' needs one blank and a value"},
      {head + "issuer 636010 FL \nsources STD\n", "line 3: 'issuer' needs one blank and a value"},
      {head + "issuer\n", "line 3: 'issuer' needs one blank and a value"},
      {head + "state 636010 FL\n", "line 3: unknown keyword 'state'"},
      {head + "title Qu\xC3\xA9"
              "bec\n",
       "line 3: byte 0xC3 is no printable ASCII character"},
      {head + "; a comment with a tab\there\n", "line 3: byte 0x09 is no printable ASCII character"},
      {head + "issuer 636010 FL\n" + std::string("sources STD\0\n", 13),
       "line 4: byte 0x00 is no printable ASCII character"},
  };
  for (const Case& c : cases) {
    IssuerTable table;
    ASSERT_EQ(table.Parse(kSmallTable), "");
    EXPECT_EQ(table.Parse(c.text), c.error) << c.text;
    EXPECT_TRUE(table.Issuers().empty()) << c.text;
    EXPECT_TRUE(table.Sources().empty()) << c.text;
  }
}

TEST(IssuerTable, LineEndsCommentsAndAnEmptyTableAreAccepted) {
  IssuerTable table;
  EXPECT_EQ(table.Parse(""), "");
  EXPECT_TRUE(table.Issuers().empty());
  EXPECT_EQ(table.Parse("; only a comment\n\n"), "");
  // LF alone and no line end after the last line.
  EXPECT_EQ(table.Parse("source S u\ntitle t\nissuer 636020 CO\nsources S"), "");
  ASSERT_NE(table.Find("636020"), nullptr);
  EXPECT_EQ(table.Find("636020")->code, "CO");
}

TEST(IssuerTable, AFileThatCannotBeReadIsNamedByItsError) {
  const testing::ScratchDir dir;
  IssuerTable table;
  const std::string missing = (dir.Path() / "IIN.DAT").string();
  const std::string error = table.Read(missing);
  EXPECT_NE(error.find("not found"), std::string::npos) << error;

  {
    std::ofstream out(missing, std::ios::binary);
    out << kSmallTable;
  }
  EXPECT_EQ(table.Read(missing), "");
  EXPECT_EQ(table.Issuers().size(), 3u);
  // A directory is no table; what was read before does not stay.
  EXPECT_NE(table.Read(dir.Path().string()), "");
  EXPECT_TRUE(table.Issuers().empty());
}

}  // namespace
}  // namespace zarn
