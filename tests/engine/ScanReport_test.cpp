// The lines that tell a payload and its check: the whole text of a small
// check, the wrapping of long reasons to the report block's width, and the
// short text of a payload that could not be read.
#include "engine/ScanReport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarn {
namespace {

Payload FloridaPayload() {
  Payload payload;
  payload.fileType = "ANSI ";
  payload.iin = "636010";
  payload.version = 8;
  payload.jurisdictionVersion = 1;
  payload.licenceNumber = "S530-460-60-255";
  payload.lastName = "SMITH";
  payload.firstName = "JOHN";
  payload.sex = 'M';
  payload.birthDate = {1960, 7, 15};
  payload.issueDate = {2015, 1, 2};
  payload.expiryDate = {2023, 7, 15};
  return payload;
}

TEST(ScanReport, TellsTheHolderTheNumberEachCheckAndTheVerdictLast) {
  Payload payload = FloridaPayload();
  payload.middleName = "ALEXANDER";
  payload.middleNameTruncated = true;
  LicenceCheck check;
  check.entry = "FL";
  check.jurisdiction = "Florida";
  check.verdict = ScanVerdict::Inconsistent;
  check.reason = "holder: the birth year is 61 in the number and 60 in the birth date";
  ScanCheck holder{"holder",
                   ScanVerdict::Inconsistent,
                   "the birth year is 61 in the number and 60 in the birth date",
                   {{"birth year", "61", "60", PartCheck::Result::Differs},
                    {"overflow digit", "5", "", PartCheck::Result::NotComputed}}};
  check.checks = {holder, {"expiry date", ScanVerdict::Consistent, "", {}}};
  check.warnings = {"the element DAQ has trailing blanks"};
  const std::vector<std::string> want = {
      "Jurisdiction:   Florida (FL), IIN 636010",
      "Last name:      SMITH",
      "First name:     JOHN",
      "Middle name:    ALEXANDER (truncated)",
      "Birth date:     1960-07-15",
      "Sex:            M",
      "Number:         S530-460-60-255",
      "Issue date:     2015-01-02",
      "Expiry date:    2023-07-15",
      "Card:           version 08, jurisdiction version 01",
      "Checks:",
      "  holder: inconsistent",
      "    the birth year is 61 in the number and 60 in the birth date",
      "    birth year: 61 in the number, 60 from the card (differs)",
      "    overflow digit: 5 in the number (not computed)",
      "  expiry date: consistent",
      "Warnings:",
      "  the element DAQ has trailing blanks",
      "Verdict:        inconsistent: holder: the birth year is 61 in the",
      "                number and 60 in the birth date",
  };
  EXPECT_EQ(ScanReportLines(payload, check), want);
}

TEST(ScanReport, AnUnknownIssuerAndMissingItemsAreNamedSo) {
  Payload payload;
  payload.iin = "999999";
  payload.version = 1;
  LicenceCheck check;
  check.reason = "IIN 999999 is in no jurisdiction's row";
  const std::vector<std::string> lines = ScanReportLines(payload, check);
  ASSERT_GE(lines.size(), 10u);
  EXPECT_EQ(lines[0], "Jurisdiction:   none, IIN 999999");
  EXPECT_EQ(lines[1], "Last name:      not given");
  EXPECT_EQ(lines[4], "Birth date:     not given");
  EXPECT_EQ(lines[5], "Sex:            not given");
  EXPECT_EQ(lines[6], "Number:         not given");
  EXPECT_EQ(lines[lines.size() - 2], "Verdict:        cannot tell: IIN 999999 is in no jurisdiction's");
  EXPECT_EQ(lines.back(), "                row");
}

TEST(ScanReport, APayloadThatCannotBeReadGivesItsReasonAndTheVerdict) {
  Payload payload;
  payload.error = "no compliance indicator '@' at the start";
  LicenceCheck check;
  check.payloadError = true;
  check.reason = payload.error;
  EXPECT_EQ(ScanReportLines(payload, check),
            (std::vector<std::string>{"Payload:        no compliance indicator '@' at the start",
                                      "Verdict:        cannot tell"}));
}

TEST(ScanReport, NoLineIsWiderThanTheReportBlock) {
  Payload payload = FloridaPayload();
  payload.lastName = std::string(40, 'W');
  payload.firstName = "JOHN " + std::string(70, 'Q');  // one word longer than a line
  LicenceCheck check;
  check.entry = "FL";
  check.jurisdiction = "Florida";
  std::string longReason;
  for (int i = 0; i < 20; ++i) longReason += "the reason goes on and on ";
  check.reason = longReason;
  check.checks = {{"formats", ScanVerdict::Inconsistent, longReason, {}}};
  check.warnings = {longReason};
  const std::vector<std::string> lines = ScanReportLines(payload, check);
  std::string words;
  for (const std::string& line : lines) {
    EXPECT_LE(line.size(), kScanReportWidth) << line;
    EXPECT_TRUE(line.empty() || line.back() != ' ') << line;
  }
  // Nothing of the long word is lost where it is cut.
  std::string joined;
  for (const std::string& line : lines) joined += line;
  EXPECT_NE(joined.find(std::string(50, 'Q')), std::string::npos);
}

TEST(ScanReport, WrapCutsAtBlanksAndIndentsTheFollowingLines) {
  struct Case {
    const char* text;
    std::size_t width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"one two three", 20, {"> one two three"}},
      {"one two three", 10, {"> one two", "  three"}},
      {"  blanks   between  ", 40, {"> blanks between"}},
      {"abcdefghijkl", 8, {"> abcdef", "  ghijkl"}},
      {"", 10, {">"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WrapScanText("> ", "  ", c.text, c.width), c.lines) << c.text << " in " << c.width;
}

}  // namespace
}  // namespace zarn
