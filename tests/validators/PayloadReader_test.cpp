#include "validators/PayloadReader.h"

#include <gtest/gtest.h>
#include <zarn/scan.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/validators/PayloadFixtures.h"
#include "validators/CardDates.h"

namespace zarn {
namespace {

using testing::MakePayload;
using testing::PayloadSubfileText;
using testing::StandardExample;

std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::string(ZARN_SOURCE_DIR) + "/tests/validators/payloads/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Day(const CardDate& date) {
  if (!date.Known()) return "-";
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

std::string Joined(const std::vector<std::string>& warnings) {
  std::string text;
  for (const std::string& w : warnings) text += w + "\n";
  return text;
}

bool HasWarning(const Payload& p, std::string_view part) {
  return std::any_of(p.warnings.begin(), p.warnings.end(),
                     [part](const std::string& w) { return w.find(part) != std::string::npos; });
}

// What holds for every payload read, whatever the text: values of printable
// ASCII, identifiers of three capitals or digits, every element in a subfile,
// dates that name days, and an error only with a reason.
void ExpectSound(const Payload& p) {
  for (const PayloadElement& e : p.elements) {
    ASSERT_EQ(e.id.size(), 3u);
    for (const char c : e.id) ASSERT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) << e.id;
    for (const char c : e.value) ASSERT_TRUE(c >= 0x20 && c < 0x7f) << e.id;
    ASSERT_TRUE(e.value.empty() || e.value.back() != ' ') << e.id;
    ASSERT_EQ(e.subfile.size(), 2u) << e.id;
  }
  for (const CardDate* d : {&p.birthDate, &p.issueDate, &p.expiryDate})
    if (d->Known()) {
      ASSERT_TRUE(IsCalendarDay(d->year, d->month, d->day));
    }
  ASSERT_TRUE(p.sex == 0 || p.sex == 'M' || p.sex == 'F');
  ASSERT_LE(p.warnings.size(), kMaxPayloadWarnings + 1);
  for (const std::string& w : p.warnings) ASSERT_FALSE(w.empty());
  if (!p.Ok()) {
    ASSERT_EQ(p.error.find('\n'), std::string::npos);
  }
}

// ---- Every version ----------------------------------------------------------

struct VersionCase {
  const char* name;
  std::string payload;
  int version;
  const char* number;
  const char* last;
  const char* first;
  const char* middle;
  char sex;
  const char* birth;
  const char* issue;
  const char* expiry;
  const char* jurisdiction;
};

std::vector<VersionCase> VersionCases() {
  return {
      // The layout of the 2000 standard's example: the full name DAA, dates
      // CCYYMMDD, sex as a letter, no jurisdiction version in the header.
      {"v01",
       MakePayload("ANSI ", "636000", 1, 0,
                   {{"DL",
                     {"DAQ0123456789ABC", "DAAPUBLIC,JOHN,Q", "DAG123 MAIN STREET", "DAIANYTOWN", "DAJVA",
                      "DAK123459999  ", "DARDM", "DAU509", "DAW175", "DAYBL", "DAZBR", "DBA20011201",
                      "DBB19761123", "DBCM", "DBD19961201"}},
                    {"ZV", {"ZVAJURISDICTIONDEFINEDELEMENT"}}}),
       1, "0123456789ABC", "PUBLIC", "JOHN", "Q", 'M', "1976-11-23", "1996-12-01", "2001-12-01", "VA"},
      // Version 01 written with the early file type, a suffix in the full
      // name and no middle name.
      {"v01 AAMVA",
       MakePayload("AAMVA", "636003", 1, 0,
                   {{"DL",
                     {"DAQK-134-123-145-103", "DAAJOHNSON,JACK,,3RD", "DAG1234 BARNEYS INN PL",
                      "DAIBALTIMORE", "DAJMD", "DBA20170209", "DBB19910209", "DBC1", "DBD20120210"}}}),
       1, "K-134-123-145-103", "JOHNSON", "JACK", "", 'M', "1991-02-09", "2012-02-10", "2017-02-09", "MD"},
      // Version 01 with the dates MMDDCCYY, as some US issuers wrote them.
      {"v01 MMDDCCYY",
       MakePayload("ANSI ", "636005", 1, 0,
                   {{"DL",
                     {"DAQ102245737", "DAASAMPLE,DRIVER,CREDENTIAL", "DAJSC", "DBA09282019", "DBB09281978",
                      "DBC1", "DBD10262009"}}}),
       1, "102245737", "SAMPLE", "DRIVER", "CREDENTIAL", 'M', "1978-09-28", "2009-10-26", "2019-09-28", "SC"},
      // Version 02: family name DCS, given names DCT.
      {"v02",
       MakePayload("ANSI ", "636045", 2, 0,
                   {{"DL",
                     {"DAQSAMPLMJ320QD", "DCSSAMPLE", "DCTMICHAEL,JOHN", "DAJWA", "DBA11042014",
                      "DBB11041968", "DBC1", "DBD09142010", "DCGUSA"}}}),
       2, "SAMPLMJ320QD", "SAMPLE", "MICHAEL", "JOHN", 'M', "1968-11-04", "2010-09-14", "2014-11-04", "WA"},
      // Version 03 as cards of the time write it: DCT with a blank between
      // the given names.
      {"v03",
       MakePayload(
           "ANSI ", "636000", 3, 0,
           {{"DL",
             {"DCANONE", "DCBNONE", "DCDNONE", "DBA08142017", "DCSMAURY", "DCTJUSTIN WILLIAM", "DBD08142009",
              "DBB07151958", "DBC1", "DAYBRO", "DAU075 in", "DAJVA", "DAQT16700185", "DCGUSA"}}}),
       3, "T16700185", "MAURY", "JUSTIN", "WILLIAM", 'M', "1958-07-15", "2009-08-14", "2017-08-14", "VA"},
      // Version 04: DCS/DAC/DAD and the truncation flags.
      {"v04",
       MakePayload("ANSI ", "636014", 4, 0,
                   {{"DL",
                     {"DAQD1234562", "DCSLASTNAME", "DDEN", "DACFIRST", "DDFN", "DADMIDDLE", "DDGN",
                      "DBD10312009", "DBB10311977", "DBA10312014", "DBC2", "DAJCA", "DCGUSA"}},
                    {"ZC", {"ZCAY", "ZCBCORR LENS"}}}),
       4, "D1234562", "LASTNAME", "FIRST", "MIDDLE", 'F', "1977-10-31", "2009-10-31", "2014-10-31", "CA"},
      // Version 05 of a Canadian issuer: dates CCYYMMDD.
      {"v05",
       MakePayload("ANSI ", "636012", 5, 1,
                   {{"DL",
                     {"DAQS45236789123456", "DCSSMITH", "DACJANE", "DADANN", "DBB19850315", "DBD20200110",
                      "DBA20250315", "DBC2", "DAJON", "DCGCAN"}}}),
       5, "S45236789123456", "SMITH", "JANE", "ANN", 'F', "1985-03-15", "2020-01-10", "2025-03-15", "ON"},
      // Version 06: "NONE" for no middle name, truncation unknown.
      {"v06",
       MakePayload("ANSI ", "636055", 6, 0,
                   {{"DL",
                     {"DCAC", "DCSSAMPLE", "DDEU", "DACJANICE", "DDFU", "DADNONE", "DDGU", "DBD07012012",
                      "DBB07011957", "DBA07012017", "DBC2", "DAJGA", "DAQ123456789", "DCGUSA", "DDK1"}},
                    {"ZG", {"ZGAN", "ZGC5-04"}}}),
       6, "123456789", "SAMPLE", "JANICE", "", 'F', "1957-07-01", "2012-07-01", "2017-07-01", "GA"},
      {"v07",
       MakePayload("ANSI ", "636001", 7, 0,
                   {{"DL",
                     {"DAQ123456789", "DCSMOTORIST", "DACMICHAEL", "DADM", "DBD08312013", "DBB08311990",
                      "DBA08312021", "DBC1", "DAJNY", "DCGUSA", "DDEN", "DDFN", "DDGN"}},
                    {"ZN", {"ZNAMDEyMzQ1Njc4OTAx"}}}),
       7, "123456789", "MOTORIST", "MICHAEL", "M", 'M', "1990-08-31", "2013-08-31", "2021-08-31", "NY"},
      {"v08",
       MakePayload("ANSI ", "636023", 8, 1,
                   {{"DL",
                     {"DBA05262020", "DCSLASTNAME", "DACFIRSTNAME", "DADW", "DBD05132016", "DBB05261991",
                      "DBC1", "DAJOH", "DAQTG834904", "DCGUSA", "DDEN", "DDFN", "DDGN"}},
                    {"ZO", {"ZOAY", "ZOBY", "ZOE05262020"}}}),
       8, "TG834904", "LASTNAME", "FIRSTNAME", "W", 'M', "1991-05-26", "2016-05-13", "2020-05-26", "OH"},
      {"v09", StandardExample(), 9, "T64235789", "SAMPLE", "MICHAEL", "JOHN", 'M', "1986-06-06", "2019-06-06",
       "2024-12-10", "VA"},
      // Version 09 of an identification card: the subfile ID.
      {"v09 ID",
       MakePayload("ANSI ", "636000", 9, 0,
                   {{"ID",
                     {"DAQT64235789", "DCSSAMPLE", "DDEN", "DACMICHAEL", "DDFN", "DADJOHN", "DDGN",
                      "DBD06062019", "DBB06061986", "DBA12102024", "DBC1", "DAJVA", "DCGUSA"}}}),
       9, "T64235789", "SAMPLE", "MICHAEL", "JOHN", 'M', "1986-06-06", "2019-06-06", "2024-12-10", "VA"},
      // Version 10, with the veteran indicator and several middle names.
      {"v10",
       MakePayload(
           "ANSI ", "636010", 10, 0,
           {{"DL",
             {"DAQS530460601230", "DCSSMITH", "DDEN", "DACJOHN", "DDFN", "DADQUINCY,ADAMS", "DDGN",
              "DBD01152021", "DBB01021960", "DBA01022029", "DBC1", "DAJFL", "DCGUSA", "DDK1", "DDL1"}},
            {"ZF", {"ZFA1", "ZFB2"}}}),
       10, "S530460601230", "SMITH", "JOHN", "QUINCY ADAMS", 'M', "1960-01-02", "2021-01-15", "2029-01-02",
       "FL"},
  };
}

TEST(PayloadReaderVersions, EveryVersionReadsToItsHolderNumberAndDates) {
  for (const VersionCase& c : VersionCases()) {
    SCOPED_TRACE(c.name);
    const Payload p = ParsePayload(c.payload);
    ExpectSound(p);
    ASSERT_TRUE(p.Ok()) << p.error;
    EXPECT_EQ(Joined(p.warnings), "");
    EXPECT_EQ(p.version, c.version);
    EXPECT_EQ(p.licenceNumber, c.number);
    EXPECT_EQ(p.lastName, c.last);
    EXPECT_EQ(p.firstName, c.first);
    EXPECT_EQ(p.middleName, c.middle);
    EXPECT_EQ(p.sex, c.sex);
    EXPECT_EQ(Day(p.birthDate), c.birth);
    EXPECT_EQ(Day(p.issueDate), c.issue);
    EXPECT_EQ(Day(p.expiryDate), c.expiry);
    EXPECT_EQ(p.jurisdictionCode, c.jurisdiction);
    EXPECT_FALSE(p.lastNameTruncated || p.firstNameTruncated || p.middleNameTruncated);
  }
}

TEST(PayloadReaderVersions, TheHeaderAndSubfilesAreReadAsTheyStand) {
  const Payload p = ParsePayload(StandardExample());
  ASSERT_TRUE(p.Ok());
  EXPECT_EQ(p.fileType, "ANSI ");
  EXPECT_EQ(p.iin, "636000");
  EXPECT_EQ(p.version, 9);
  EXPECT_EQ(p.jurisdictionVersion, 0);
  EXPECT_EQ(p.entries, 2);
  ASSERT_EQ(p.subfiles.size(), 2u);
  EXPECT_EQ(p.subfiles[0].type, "DL");
  EXPECT_EQ(p.subfiles[0].offset, 41);
  EXPECT_EQ(p.subfiles[0].length, 278);
  EXPECT_EQ(p.subfiles[1].type, "ZV");
  EXPECT_EQ(p.subfiles[1].offset, 319);
  EXPECT_EQ(p.subfiles[1].length, 8);
  ASSERT_EQ(p.elements.size(), 29u);
  EXPECT_EQ(p.elements.front().id, "DAQ");
  EXPECT_EQ(p.elements.front().subfile, "DL");
  EXPECT_EQ(p.elements.back().id, "ZVA");
  EXPECT_EQ(p.elements.back().value, "01");
  EXPECT_EQ(p.elements.back().subfile, "ZV");
  // The postal code keeps its inner text; trailing blanks go.
  ASSERT_NE(p.Find("DAK"), nullptr);
  EXPECT_EQ(p.Find("DAK")->value, "232690000");
  EXPECT_EQ(p.Find("DAU")->value, "068 in");
  EXPECT_EQ(p.Find("DXX"), nullptr);

  const Payload v01 = ParsePayload(MakePayload("ANSI ", "636000", 1, 0, {{"DL", {"DAQ1", "DCSA"}}}));
  EXPECT_EQ(v01.version, 1);
  EXPECT_EQ(v01.entries, 1);
  EXPECT_EQ(v01.jurisdictionVersion, 0);
  ASSERT_EQ(v01.subfiles.size(), 1u);
  EXPECT_EQ(v01.subfiles[0].offset, 29);

  const Payload v00 = ParsePayload(MakePayload("AAMVA", "636003", 0, 0, {{"DL", {"DAQ1", "DAASMITH,JO"}}}));
  ASSERT_TRUE(v00.Ok()) << v00.error;
  EXPECT_EQ(v00.fileType, "AAMVA");
  EXPECT_EQ(v00.version, 0);
  EXPECT_EQ(v00.lastName, "SMITH");
  EXPECT_EQ(Joined(v00.warnings), "");
}

TEST(PayloadReaderVersions, TheStandardsPublishedExamplesRead) {
  // The example of the current standard, byte for byte as published: the
  // fixtures' layout makes the same bytes.
  const std::string v09 = ReadFixture("standard-v09.txt");
  EXPECT_EQ(v09, StandardExample());
  const Payload p = ParsePayload(v09);
  ASSERT_TRUE(p.Ok());
  EXPECT_EQ(Joined(p.warnings), "");

  // The 2000 standard's example as public copies give it, padded values and
  // all.
  const Payload old = ParsePayload(ReadFixture("standard-v01.txt"));
  ExpectSound(old);
  ASSERT_TRUE(old.Ok()) << old.error;
  EXPECT_EQ(old.version, 1);
  EXPECT_EQ(old.licenceNumber, "0123456789ABC");
  EXPECT_EQ(old.lastName, "PUBLIC");
  EXPECT_EQ(old.firstName, "JOHN");
  EXPECT_EQ(old.middleName, "Q");
  EXPECT_EQ(old.sex, 'M');
  EXPECT_EQ(Day(old.birthDate), "1976-11-23");
  EXPECT_EQ(Day(old.expiryDate), "2001-12-01");
  ASSERT_NE(old.Find("ZVA"), nullptr);
  EXPECT_EQ(old.Find("ZVA")->subfile, "ZV");
}

// ---- Departures -------------------------------------------------------------

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

std::string AllReplaced(std::string text, char from, char to) {
  std::replace(text.begin(), text.end(), from, to);
  return text;
}

// The text without its control characters, as a scanner that drops them
// types it.
std::string WithoutControls(const std::string& text) {
  std::string kept;
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x20) kept += c;
  return kept;
}

std::string Erased(std::string text, char c) {
  text.erase(std::remove(text.begin(), text.end(), c), text.end());
  return text;
}

// The standard's example with the DL elements given.
std::string Example(std::vector<std::string> dl, int version = 9, std::string_view iin = "636000") {
  return MakePayload("ANSI ", iin, version, 0, {{"DL", std::move(dl)}, {"ZV", {"ZVA01"}}});
}

struct DepartureCase {
  const char* name;
  std::string payload;
  const char* warning;  // a part of the warning it gives; empty: none at all
  const char* number;
  const char* last;
  const char* first;
  const char* middle;
  const char* birth;
};

std::vector<DepartureCase> DepartureCases() {
  const std::string example = StandardExample();
  const std::vector<std::string> base = {"DAQT64235789", "DCSSAMPLE", "DACMICHAEL", "DADJOHN",
                                         "DBB06061986",  "DBC1",      "DAJVA"};
  auto with = [&base](std::string_view id, std::string value) {
    std::vector<std::string> elements = base;
    for (std::string& e : elements)
      if (e.compare(0, 3, id) == 0) e = std::string(id) + value;
    return elements;
  };
  return {
      {"keyboard wedge: CR for LF", AllReplaced(example, '\n', '\r'),
       "the header's separators are CR RS CR where the card design has LF RS CR", "T64235789", "SAMPLE",
       "MICHAEL", "JOHN", "1986-06-06"},
      {"keyboard wedge: CR for LF, the elements", AllReplaced(example, '\n', '\r'),
       "elements end with CR where the card design has LF", "T64235789", "SAMPLE", "MICHAEL", "JOHN",
       "1986-06-06"},
      {"keyboard wedge: CR LF for LF",
       Replaced(Replaced(example, "DCSSAMPLE\n", "DCSSAMPLE\r\n"), "\n\x1e\r", "\r\n\x1e\r"),
       "elements end with CR", "T64235789", "SAMPLE", "MICHAEL", "JOHN", "1986-06-06"},
      {"record separator dropped", Erased(example, '\x1e'),
       "the subfile DL is at 0040 where the header says 0041", "T64235789", "SAMPLE", "MICHAEL", "JOHN",
       "1986-06-06"},
      {"record separator dropped, the header", Erased(example, '\x1e'),
       "the header's separators are LF CR where the card design has LF RS CR", "T64235789", "SAMPLE",
       "MICHAEL", "JOHN", "1986-06-06"},
      {"file separator for the record separator", AllReplaced(example, '\x1e', '\x1c'), "are LF FS CR",
       "T64235789", "SAMPLE", "MICHAEL", "JOHN", "1986-06-06"},
      {"no separators in the header", Replaced(example, "@\n\x1e\r", "@"),
       "the header has no separators after '@'", "T64235789", "SAMPLE", "MICHAEL", "JOHN", "1986-06-06"},
      {"every separator lost at the ends", Replaced(Replaced(example, "DDD1\r", "DDD1"), "ZVA01\r", "ZVA01"),
       "the subfile ZV does not end with the segment terminator CR", "T64235789", "SAMPLE", "MICHAEL", "JOHN",
       "1986-06-06"},
      {"every control character dropped", WithoutControls(example),
       "the elements of DL run together without separators; told apart by their identifiers", "T64235789",
       "SAMPLE", "MICHAEL", "JOHN", "1986-06-06"},
      {"elements run together after a name that ends with D",
       WithoutControls(Example({"DAQ1", "DCSRICHMOND", "DACDAVID", "DADDANIEL", "DBB06061986", "DAJVA"})),
       "run together without separators", "1", "RICHMOND", "DAVID", "DANIEL", "1986-06-06"},
      {"offset that does not add up", Replaced(example, "DL0041", "DL0031"),
       "the subfile DL is at 0041 where the header says 0031", "T64235789", "SAMPLE", "MICHAEL", "JOHN",
       "1986-06-06"},
      {"offset past the end", Replaced(example, "ZV0319", "ZV9999"),
       "the header puts the subfile ZV at 9999, past the end of the text (327 bytes); it is at 0319",
       "T64235789", "SAMPLE", "MICHAEL", "JOHN", "1986-06-06"},
      {"length that does not add up", Replaced(example, "DL00410278", "DL00410270"),
       "the subfile DL is 0278 bytes long where the header says 0270", "T64235789", "SAMPLE", "MICHAEL",
       "JOHN", "1986-06-06"},
      {"entries that do not match", Replaced(example, "090002DL", "090003DL"),
       "the header says 3 entries and 2 subfile designators follow", "T64235789", "SAMPLE", "MICHAEL", "JOHN",
       "1986-06-06"},
      {"a subfile the header names that is not there", Replaced(example, "ZV0319", "ZX0319"),
       "the subfile ZX that the header names is not in the text", "T64235789", "SAMPLE", "MICHAEL", "JOHN",
       "1986-06-06"},
      {"no designators at all", Replaced(example, "090002DL00410278ZV03190008", "090000"),
       "no subfile designator follows the header", "T64235789", "SAMPLE", "MICHAEL", "JOHN", "1986-06-06"},
      {"lower case names", Example(with("DCS", "Sample")), "lower case in DCS", "T64235789", "SAMPLE",
       "MICHAEL", "JOHN", "1986-06-06"},
      {"lower case file type", Replaced(example, "ANSI ", "ansi "), "the file type is in lower case",
       "T64235789", "SAMPLE", "MICHAEL", "JOHN", "1986-06-06"},
      {"lower case identifiers", Replaced(example, "DCSSAMPLE", "dcsSAMPLE"),
       "element identifiers in lower case: DCS", "T64235789", "SAMPLE", "MICHAEL", "JOHN", "1986-06-06"},
      {"no blank after ANSI", Replaced(Example(base), "ANSI ", "ANSI"), "no blank after the file type ANSI",
       "T64235789", "SAMPLE", "MICHAEL", "JOHN", "1986-06-06"},
      {"trailing blanks", Example(with("DCS", "SAMPLE    ")), "trailing blanks in DCS", "T64235789", "SAMPLE",
       "MICHAEL", "JOHN", "1986-06-06"},
      {"padding inside the names", Example(with("DAC", "  MICHAEL   ")), "trailing blanks in DAC",
       "T64235789", "SAMPLE", "MICHAEL", "JOHN", "1986-06-06"},
      {"an element the design does not define",
       Example({"DAQT64235789", "DCSSAMPLE", "DACMICHAEL", "DXYZZY"}),
       "elements the card design does not define: DXY", "T64235789", "SAMPLE", "MICHAEL", "", "-"},
      {"something that is no element", Example({"DAQT64235789", "DCSSAMPLE", "DACMICHAEL", "D!"}),
       "the text 'D!' in DL is no element", "T64235789", "SAMPLE", "MICHAEL", "", "-"},
      {"prefix before the indicator", "]L2" + example, "3 bytes before the compliance indicator '@' left out",
       "T64235789", "SAMPLE", "MICHAEL", "JOHN", "1986-06-06"},
      {"blank lines before and after", "\r\n  " + example + "\r\n", "", "T64235789", "SAMPLE", "MICHAEL",
       "JOHN", "1986-06-06"},
      {"version 02 header without its jurisdiction version",
       Replaced(MakePayload("ANSI ", "636045", 2, 0, {{"DL", {"DAQX1", "DCSSAMPLE", "DCTMICHAEL"}}}),
                "020001DL", "0201DL"),
       "the header of version 2 has no jurisdiction version", "X1", "SAMPLE", "MICHAEL", "", "-"},
      {"version 01 date CCYYMMDD", Example(with("DBB", "19860606"), 1), "", "T64235789", "SAMPLE", "MICHAEL",
       "JOHN", "1986-06-06"},
      {"version 01 date MMDDCCYY", Example(with("DBB", "06061986"), 1), "", "T64235789", "SAMPLE", "MICHAEL",
       "JOHN", "1986-06-06"},
      {"version 01 date that is a day either way", Example(with("DBB", "10121105"), 1),
       "the date DBB '10121105' names a day as MMDDCCYY and as CCYYMMDD; read as MMDDCCYY", "T64235789",
       "SAMPLE", "MICHAEL", "JOHN", "1105-10-12"},
      {"current version date written the other way", Example(with("DBB", "19860606")),
       "the date DBB '19860606' is written CCYYMMDD where this issuer writes MMDDCCYY", "T64235789", "SAMPLE",
       "MICHAEL", "JOHN", "1986-06-06"},
      {"date with separators", Example(with("DBB", "06/06/1986")), "has separators between its parts",
       "T64235789", "SAMPLE", "MICHAEL", "JOHN", "1986-06-06"},
      {"date that names no day", Example(with("DBB", "02301986")), "the date DBB '02301986' names no day",
       "T64235789", "SAMPLE", "MICHAEL", "JOHN", "-"},
      {"date that is no date", Example(with("DBB", "JUNE 1986")), "names no day", "T64235789", "SAMPLE",
       "MICHAEL", "JOHN", "-"},
      {"leap day", Example(with("DBB", "02291988")), "", "T64235789", "SAMPLE", "MICHAEL", "JOHN",
       "1988-02-29"},
      {"no leap day", Example(with("DBB", "02291900")), "names no day", "T64235789", "SAMPLE", "MICHAEL",
       "JOHN", "-"},
      {"sex that is no code", Example(with("DBC", "X")), "the sex DBC is 'X', not 1, 2 or 9", "T64235789",
       "SAMPLE", "MICHAEL", "JOHN", "1986-06-06"},
      {"country that is neither", Example({"DAQT64235789", "DCSSAMPLE", "DACMICHAEL", "DCGMEX"}),
       "the country DCG is 'MEX', neither USA nor CAN", "T64235789", "SAMPLE", "MICHAEL", "", "-"},
      {"full name with dollar signs", Example({"DAQ1", "DAAPUBLIC$JOHN$Q"}, 1), "", "1", "PUBLIC", "JOHN",
       "Q", "-"},
      {"full name with blanks only", Example({"DAQ1", "DAAPUBLIC JOHN Q"}, 1),
       "the full name DAA has no commas; read as last, first and middle names", "1", "PUBLIC", "JOHN", "Q",
       "-"},
      {"full name with the middle name beside the first", Example({"DAQ1", "DAAPUBLIC, JOHN QUINCY"}, 1), "",
       "1", "PUBLIC", "JOHN", "QUINCY", "-"},
      {"full name with an empty last part", Example({"DAQ1", "DAASAMPLE,DRIVER,CREDENTIAL,"}, 1), "", "1",
       "SAMPLE", "DRIVER", "CREDENTIAL", "-"},
      {"last and first names in version 01", Example({"DAQ1", "DABPUBLIC", "DACJOHN", "DADQ"}, 1), "", "1",
       "PUBLIC", "JOHN", "Q", "-"},
      {"given names with a blank", Example({"DAQ1", "DCSSAMPLE", "DCTMICHAEL JOHN"}, 2), "", "1", "SAMPLE",
       "MICHAEL", "JOHN", "-"},
      {"one given name", Example({"DAQ1", "DCSSAMPLE", "DCTMICHAEL"}, 2), "", "1", "SAMPLE", "MICHAEL", "",
       "-"},
      {"given names and a middle name element", Example({"DAQ1", "DCSSAMPLE", "DCTMICHAEL", "DADJOHN"}, 4),
       "", "1", "SAMPLE", "MICHAEL", "JOHN", "-"},
      {"no middle name written NMN", Example(with("DAD", "NMN")), "", "T64235789", "SAMPLE", "MICHAEL", "",
       "1986-06-06"},
      {"no licence number", Example({"DCSSAMPLE", "DACMICHAEL"}), "no licence number (DAQ)", "", "SAMPLE",
       "MICHAEL", "", "-"},
      {"no name", Example({"DAQT64235789", "DBB06061986"}), "no holder's name", "T64235789", "", "", "",
       "1986-06-06"},
  };
}

TEST(PayloadReaderDepartures, EachIsAWarningAndTheHolderIsStillRead) {
  for (const DepartureCase& c : DepartureCases()) {
    SCOPED_TRACE(c.name);
    const Payload p = ParsePayload(c.payload);
    ExpectSound(p);
    ASSERT_TRUE(p.Ok()) << p.error;
    if (*c.warning == '\0')
      EXPECT_EQ(Joined(p.warnings), "");
    else
      EXPECT_TRUE(HasWarning(p, c.warning)) << Joined(p.warnings);
    EXPECT_EQ(p.licenceNumber, c.number);
    EXPECT_EQ(p.lastName, c.last);
    EXPECT_EQ(p.firstName, c.first);
    EXPECT_EQ(p.middleName, c.middle);
    EXPECT_EQ(Day(p.birthDate), c.birth);
  }
}

TEST(PayloadReaderDepartures, AWarningSaysOnlyWhatDeparts) {
  // A dropped record separator shifts every offset by one: the subfiles are
  // found all the same, and the header's lengths still hold.
  const Payload p = ParsePayload(Erased(StandardExample(), '\x1e'));
  EXPECT_EQ(Joined(p.warnings),
            "the header's separators are LF CR where the card design has LF RS CR\n"
            "the subfile DL is at 0040 where the header says 0041\n"
            "the subfile ZV is at 0318 where the header says 0319\n");
}

TEST(PayloadReaderDepartures, TruncationFlags) {
  struct Case {
    const char* dde;
    const char* ddf;
    const char* ddg;
    bool last, first, middle;
    const char* warning;
  };
  const Case cases[] = {
      {"T", "N", "N", true, false, false, ""},
      {"N", "T", "U", false, true, false, ""},
      {"U", "U", "T", false, false, true, ""},
      {"t", "T", "T", true, true, true, "lower case in DDE"},
      {"Y", "N", "N", false, false, false, "the truncation flag DDE is 'Y', not T, N or U"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dde);
    const Payload p =
        ParsePayload(Example({"DAQT64235789", "DCSSAMPL", std::string("DDE") + c.dde, "DACMICHAEL",
                              std::string("DDF") + c.ddf, "DADJOHN", std::string("DDG") + c.ddg}));
    ASSERT_TRUE(p.Ok());
    EXPECT_EQ(p.lastNameTruncated, c.last);
    EXPECT_EQ(p.firstNameTruncated, c.first);
    EXPECT_EQ(p.middleNameTruncated, c.middle);
    if (*c.warning == '\0')
      EXPECT_EQ(Joined(p.warnings), "");
    else
      EXPECT_TRUE(HasWarning(p, c.warning)) << Joined(p.warnings);
  }
}

TEST(PayloadReaderDepartures, SexCodes) {
  const std::pair<const char*, char> cases[] = {{"1", 'M'}, {"2", 'F'}, {"9", 0}, {"M", 'M'},
                                                {"F", 'F'}, {"f", 'F'}, {"", 0}};
  for (const auto& [code, sex] : cases) {
    SCOPED_TRACE(code);
    const Payload p = ParsePayload(Example({"DAQ1", "DCSA", std::string("DBC") + code}));
    EXPECT_EQ(p.sex, sex);
    EXPECT_FALSE(HasWarning(p, "the sex"));
  }
}

TEST(PayloadReaderDepartures, CanadianDatesByCountryProvinceOrIssuer) {
  struct Case {
    const char* name;
    std::string iin;
    std::vector<std::string> elements;
    const char* birth;
    bool warned;
  };
  const Case cases[] = {
      {"by the country", "636000", {"DAQ1", "DCSA", "DBB19850315", "DCGCAN"}, "1985-03-15", false},
      {"by the province of the address",
       "636000",
       {"DAQ1", "DCSA", "DBB19850315", "DAJQC"},
       "1985-03-15",
       false},
      {"by the issuer", "604428", {"DAQ1", "DCSA", "DBB19850315"}, "1985-03-15", false},
      {"a US card by its country", "636012", {"DAQ1", "DCSA", "DBB03151985", "DCGUSA"}, "1985-03-15", false},
      // A Canadian card whose date is written MMDDCCYY all the same: read,
      // with a warning.
      {"written the US way", "636012", {"DAQ1", "DCSA", "DBB03151985", "DCGCAN"}, "1985-03-15", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Payload p = ParsePayload(Example(c.elements, 9, c.iin));
    EXPECT_EQ(Day(p.birthDate), c.birth);
    EXPECT_EQ(HasWarning(p, "where this issuer writes"), c.warned) << Joined(p.warnings);
  }
}

// ---- Hostile input ----------------------------------------------------------

TEST(PayloadReaderHostile, TextsThatAreNoPayloadGiveAnError) {
  const std::pair<std::string, const char*> cases[] = {
      {"", "the text is empty"},
      {" \r\n\t ", "the text is empty"},
      {"DAQT64235789\nDCSSAMPLE\n", "no compliance indicator '@' at the start"},
      {std::string(40, 'x') + StandardExample(), "no compliance indicator '@' at the start"},
      {"@\n\x1e\rXXXXX636000090002", "no file type \"ANSI \" or \"AAMVA\" after the compliance indicator"},
      {"@", "no file type \"ANSI \" or \"AAMVA\" after the compliance indicator"},
      {"@\n\x1e\rANSI 636000090001DL00310010DLDBC1\r", "no licence number nor names in the text"},
      {"@\n\x1e\rANSI 636000", "no licence number nor names in the text"},
      {std::string(kMaxPayloadBytes + 1, 'A'),
       "the text is 65537 bytes, more than the 65536 a payload can have"},
  };
  for (const auto& [text, error] : cases) {
    SCOPED_TRACE(text.substr(0, 40));
    const Payload p = ParsePayload(text);
    ExpectSound(p);
    EXPECT_FALSE(p.Ok());
    EXPECT_EQ(p.error, error);
  }
}

TEST(PayloadReaderHostile, ATenMegabyteTextIsRefusedWithoutReadingIt) {
  std::string text = StandardExample();
  text.resize(10 << 20, 'D');
  const Payload p = ParsePayload(text);
  EXPECT_FALSE(p.Ok());
  EXPECT_NE(p.error.find("more than the 65536"), std::string::npos);
  EXPECT_TRUE(p.elements.empty());
}

TEST(PayloadReaderHostile, HeadersThatClaimTooMuchAreBoundedWork) {
  const std::string example = StandardExample();
  const std::string body = example.substr(41);
  // Ten digits of entries where two belong.
  const Payload billion = ParsePayload("@\n\x1e\rANSI 6360000900" + std::string("1000000000") + body);
  ExpectSound(billion);
  ASSERT_TRUE(billion.Ok()) << billion.error;
  EXPECT_EQ(billion.licenceNumber, "T64235789");
  EXPECT_TRUE(HasWarning(billion, "no subfile designator follows the header")) << Joined(billion.warnings);

  // 99 designators, every one past the end of the text.
  std::string many = "@\n\x1e\rANSI 636000090099";
  for (int i = 0; i < 99; ++i) many += "DL99999999";
  const Payload past = ParsePayload(many + body);
  ExpectSound(past);
  ASSERT_TRUE(past.Ok()) << past.error;
  EXPECT_EQ(past.subfiles.size(), 99u);
  EXPECT_EQ(past.lastName, "SAMPLE");
  EXPECT_TRUE(HasWarning(past, "more warnings left out"));

  // Designators without any subfile after them.
  const Payload none = ParsePayload(many);
  EXPECT_FALSE(none.Ok());
  EXPECT_EQ(none.error, "no licence number nor names in the text");
}

TEST(PayloadReaderHostile, BytesOutsidePrintableAsciiAreKeptAsQuestionMarks) {
  struct Case {
    std::string value;
    const char* kept;
    const char* warning;
  };
  const Case cases[] = {
      {std::string("SAM\0PLE", 7), "SAM?PLE",
       "the element DCS holds the byte 0x00 at character 4, kept as '?'"},
      {"M\xc3\xbcLLER", "M??LLER", "the element DCS holds the byte 0xC3 at character 2, kept as '?'"},
      {"SAMPLE\x7f", "SAMPLE?", "holds the byte 0x7F"},
      {"SAM\tPLE", "SAM?PLE", "holds the byte 0x09"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kept);
    const Payload p = ParsePayload(Example({"DAQT64235789", "DCS" + c.value, "DACMICHAEL"}));
    ExpectSound(p);
    ASSERT_TRUE(p.Ok());
    ASSERT_NE(p.Find("DCS"), nullptr);
    EXPECT_EQ(p.Find("DCS")->value, c.kept);
    EXPECT_EQ(p.lastName, c.kept);
    EXPECT_TRUE(HasWarning(p, c.warning)) << Joined(p.warnings);
  }
  // A NUL in the header is one of its separators.
  const Payload header = ParsePayload(Replaced(StandardExample(), "@\n\x1e\r", std::string("@\n\0\r", 4)));
  ASSERT_TRUE(header.Ok());
  EXPECT_TRUE(HasWarning(header, "LF 0x00 CR")) << Joined(header.warnings);
}

TEST(PayloadReaderHostile, EveryPrefixAndEveryDamagedByteReadsSoundly) {
  const std::string example = StandardExample();
  for (std::size_t n = 0; n <= example.size(); ++n) {
    SCOPED_TRACE(n);
    const Payload p = ParsePayload(std::string_view(example).substr(0, n));
    ExpectSound(p);
    // Once the number is there, the text reads.
    if (n >= example.find('\n', 41)) {
      EXPECT_TRUE(p.Ok()) << p.error;
    }
  }
  for (std::size_t at = 0; at < example.size(); ++at) {
    for (const char byte : {'\0', '\n', '\r', '\x1e', '@', '9', '\xff'}) {
      std::string damaged = example;
      damaged[at] = byte;
      const Payload p = ParsePayload(damaged);
      ExpectSound(p);
    }
    std::string shorter = example;
    shorter.erase(at, 1);
    ExpectSound(ParsePayload(shorter));
  }
}

// ---- Element names ----------------------------------------------------------

TEST(PayloadElementNames, TheCardDesignsElementsHaveNames) {
  const std::pair<const char*, const char*> cases[] = {
      {"DAQ", "customer id number"},          {"DBB", "date of birth"},
      {"DCS", "customer family name"},        {"DAC", "customer first name"},
      {"DAD", "customer middle name"},        {"DAA", "customer full name"},
      {"DCT", "customer given names"},        {"DBC", "physical description - sex"},
      {"DBD", "document issue date"},         {"DBA", "document expiration date"},
      {"DDE", "family name truncation"},      {"DCG", "country identification"},
      {"DAJ", "address - jurisdiction code"}, {"PAA", "permit classification code"},
      {"DDL", "veteran indicator"},
  };
  for (const auto& [id, name] : cases) {
    ASSERT_NE(ElementName(id), nullptr) << id;
    EXPECT_STREQ(ElementName(id), name);
  }
  for (const char* id : {"", "DA", "DAQQ", "daq", "DXY", "ZVA", "DZZ"})
    EXPECT_EQ(ElementName(id), nullptr) << id;
  // Every element of the standard's example is one the table names.
  for (const PayloadElement& e : ParsePayload(StandardExample()).elements)
    if (e.subfile == "DL") {
      EXPECT_NE(ElementName(e.id), nullptr) << e.id;
    }
}

// Everything a payload holds, as one text, for comparing two readings.
std::string Described(const Payload& p) {
  std::string text = "error " + p.error + "\nwarnings\n" + Joined(p.warnings) + "header " + p.fileType + "|" +
                     p.iin + "|" + std::to_string(p.version) + "|" + std::to_string(p.jurisdictionVersion) +
                     "|" + std::to_string(p.entries) + "\n";
  for (const PayloadSubfile& s : p.subfiles)
    text += "subfile " + s.type + " " + std::to_string(s.offset) + " " + std::to_string(s.length) + "\n";
  for (const PayloadElement& e : p.elements) text += e.subfile + " " + e.id + "=" + e.value + "\n";
  text += "holder " + p.licenceNumber + "|" + p.lastName + "|" + p.firstName + "|" + p.middleName + "|" +
          std::to_string(p.lastNameTruncated) + std::to_string(p.firstNameTruncated) +
          std::to_string(p.middleNameTruncated) + "|" + std::to_string(p.sex) + "|" + Day(p.birthDate) + "|" +
          Day(p.issueDate) + "|" + Day(p.expiryDate) + "|" + p.jurisdictionCode + "\n";
  return text;
}

// A Payload read into again and again, as a batch reads its rows, holds
// nothing of the payload before: a long one after a short one, a failure
// after a success, and the other way round.
TEST(PayloadReaderReuse, ReadingIntoAUsedPayloadGivesWhatAFreshReadingGives) {
  std::vector<std::string> texts;
  for (const VersionCase& c : VersionCases()) texts.push_back(c.payload);
  for (const DepartureCase& c : DepartureCases()) texts.push_back(c.payload);
  texts.push_back("");
  texts.push_back("@\n\x1e\rANSI 636000090001DL00310010DLDBC1\r");
  texts.push_back(StandardExample());
  texts.push_back("@\n\x1e\rANSI 636000");
  const std::size_t forward = texts.size();
  for (std::size_t i = forward; i-- > 0;) texts.push_back(texts[i]);
  Payload reused;
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.substr(0, 60));
    ParsePayload(text, reused);
    ASSERT_EQ(Described(reused), Described(ParsePayload(text)));
  }
}

}  // namespace
}  // namespace zarn
