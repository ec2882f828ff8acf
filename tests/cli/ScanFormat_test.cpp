// How a scanned card is written as JSON and as a CSV row, from a payload
// and a check put together here: every member, dates and sex that the card
// does not give, unknown elements, and texts that need escaping.
#include <gtest/gtest.h>

#include "cli/ScanCsv.h"
#include "cli/ScanJson.h"

namespace zarn {
namespace {

Payload FloridaPayload() {
  Payload p;
  p.fileType = "ANSI ";
  p.iin = "636010";
  p.version = 8;
  p.jurisdictionVersion = 1;
  p.entries = 1;
  p.subfiles = {{"DL", 31, 120}};
  p.elements = {{"DAQ", "S530460602550", "DL"},
                {"DCS", "SMITH", "DL"},
                {"DBB", "07151960", "DL"},
                {"ZZZ", "a \"quoted\" value", "ZF"}};
  p.licenceNumber = "S530460602550";
  p.lastName = "SMITH";
  p.firstName = "JOHN";
  p.middleName = "QUINCY ADAMS";
  p.firstNameTruncated = true;
  p.sex = 'M';
  p.birthDate = {1960, 7, 15};
  p.issueDate = {2021, 1, 5};
  p.jurisdictionCode = "FL";
  return p;
}

LicenceCheck InconsistentCheck() {
  LicenceCheck c;
  c.entry = "FL";
  c.jurisdiction = "Florida";
  c.verdict = ScanVerdict::Inconsistent;
  c.reason = "the birth year is 61 in the number and 60 in the birth date";
  ScanCheck holder;
  holder.name = "holder";
  holder.verdict = ScanVerdict::Inconsistent;
  holder.reason = c.reason;
  holder.parts = {{"last name", "S530", "S530", PartCheck::Result::Same},
                  {"birth year", "61", "60", PartCheck::Result::Differs},
                  {"extra positions", "0", "", PartCheck::Result::NotComputed}};
  ScanCheck formats;
  formats.name = "formats";
  formats.verdict = ScanVerdict::Consistent;
  ScanCheck expiry;
  expiry.name = "expiry date";
  expiry.verdict = ScanVerdict::CannotTell;
  expiry.reason = "the card gives no expiry date";
  c.checks = {holder, formats, expiry};
  c.warnings = {"the header's line feed is missing"};
  return c;
}

TEST(ScanJson, WritesEveryMemberOfTheCardAndItsChecks) {
  const LicenceCheck check = InconsistentCheck();
  std::string out;
  AppendScanJson(out, ScanEntry(check), FloridaPayload(), check, "cards/fl.txt", false);
  EXPECT_EQ(
      out,
      "{\"entry\":\"Florida\",\"code\":\"FL\",\"ok\":false,\"outcome\":\"inconsistent\","
      "\"reason\":\"the birth year is 61 in the number and 60 in the birth date\","
      "\"file\":\"cards/"
      "fl.txt\",\"verdict\":\"inconsistent\",\"iin\":\"636010\",\"jurisdiction\":\"Florida\","
      "\"file-type\":\"ANSI \",\"version\":8,\"jurisdiction-version\":1,\"license-number\":\"S530460602550\","
      "\"holder\":{\"last-name\":\"SMITH\",\"first-name\":\"JOHN\",\"middle-name\":\"QUINCY ADAMS\","
      "\"last-name-truncated\":false,\"first-name-truncated\":true,\"middle-name-truncated\":false,"
      "\"sex\":\"M\",\"date-of-birth\":\"1960-07-15\"},"
      "\"dates\":{\"date-of-birth\":\"1960-07-15\",\"issue-date\":\"2021-01-05\",\"expiry-date\":null},"
      "\"address-jurisdiction\":\"FL\","
      "\"checks\":[{\"name\":\"holder\",\"verdict\":\"inconsistent\","
      "\"reason\":\"the birth year is 61 in the number and 60 in the birth date\",\"parts\":["
      "{\"part\":\"last name\",\"given\":\"S530\",\"computed\":\"S530\",\"result\":\"same\"},"
      "{\"part\":\"birth year\",\"given\":\"61\",\"computed\":\"60\",\"result\":\"differs\"},"
      "{\"part\":\"extra positions\",\"given\":\"0\",\"computed\":\"\",\"result\":\"not-computed\"}]},"
      "{\"name\":\"formats\",\"verdict\":\"consistent\",\"reason\":\"\",\"parts\":[]},"
      "{\"name\":\"expiry date\",\"verdict\":\"cannot-tell\",\"reason\":\"the card gives no expiry date\","
      "\"parts\":[]}],"
      "\"warnings\":[\"the header's line feed is missing\"],"
      "\"subfiles\":[{\"type\":\"DL\",\"offset\":31,\"length\":120}],"
      "\"elements\":[{\"id\":\"DAQ\",\"name\":\"customer id number\",\"value\":\"S530460602550\","
      "\"subfile\":\"DL\"},"
      "{\"id\":\"DCS\",\"name\":\"customer family name\",\"value\":\"SMITH\",\"subfile\":\"DL\"},"
      "{\"id\":\"DBB\",\"name\":\"date of birth\",\"value\":\"07151960\",\"subfile\":\"DL\"},"
      "{\"id\":\"ZZZ\",\"name\":null,\"value\":\"a \\\"quoted\\\" value\",\"subfile\":\"ZF\"}]}");
}

TEST(ScanJson, AConsistentCardHasNoReasonAndAnUnknownIssuerNoEntry) {
  Payload payload = FloridaPayload();
  payload.sex = 0;
  payload.birthDate = {};
  LicenceCheck consistent;
  consistent.entry = "FL";
  consistent.jurisdiction = "Florida";
  consistent.verdict = ScanVerdict::Consistent;
  std::string out;
  AppendScanJson(out, ScanEntry(consistent), payload, consistent, {}, false, 12);
  EXPECT_TRUE(
      out.starts_with("{\"line\":12,\"entry\":\"Florida\",\"code\":\"FL\",\"ok\":true,\"outcome\":"
                      "\"consistent\",\"verdict\":\"consistent\",\"iin\":"))
      << out;
  EXPECT_NE(out.find("\"sex\":null,\"date-of-birth\":null}"), std::string::npos) << out;
  EXPECT_NE(out.find("\"checks\":[],\"warnings\":[],"), std::string::npos) << out;

  LicenceCheck unknown;
  unknown.verdict = ScanVerdict::CannotTell;
  unknown.reason = "the IIN 999999 is no jurisdiction's";
  payload.iin = "999999";
  out.clear();
  AppendScanJson(out, ScanEntry(unknown), payload, unknown, {}, false);
  EXPECT_TRUE(
      out.starts_with("{\"entry\":\"\",\"code\":\"\",\"ok\":false,\"outcome\":\"cannot-tell\","
                      "\"reason\":\"the IIN 999999 is no jurisdiction's\",\"verdict\":\"cannot-tell\","
                      "\"iin\":\"999999\",\"jurisdiction\":null,"))
      << out;
}

TEST(ScanJson, ALineLeftOutGivesItsInputAndReason) {
  std::string out;
  AppendScanRefusedJson(out, 3, "cards/\"x\".png", "File cards/\"x\".png: File not found");
  EXPECT_EQ(out,
            "{\"line\":3,\"entry\":\"\",\"code\":\"\",\"ok\":false,\"outcome\":\"bad-input\","
            "\"input\":\"cards/\\\"x\\\".png\",\"reason\":\"File cards/\\\"x\\\".png: File not found\"}");
}

TEST(ScanCsv, ARowHasAColumnForEachCheckInTheHeadersOrder) {
  const LicenceCheck check = InconsistentCheck();
  std::string out;
  AppendScanCsv(out, 7, ScanEntry(check), FloridaPayload(), check, false);
  EXPECT_EQ(out,
            "7,Florida,FL,636010,S530460602550,inconsistent,"
            "the birth year is 61 in the number and 60 in the birth date,"
            "inconsistent,,,,consistent,,,cannot-tell,\n");
  // As many columns as the header names.
  const auto commas = [](std::string_view text) { return std::count(text.begin(), text.end(), ','); };
  EXPECT_EQ(commas(out), commas(kScanCsvHeader));
  std::string refused;
  AppendScanRefusedCsv(refused, 9);
  EXPECT_EQ(commas(refused), commas(kScanCsvHeader));
  EXPECT_EQ(refused.substr(0, 2), "9,");

  // A reason with a comma is quoted.
  LicenceCheck comma = check;
  comma.reason = "the last name, SMITH, gives S530";
  out.clear();
  AppendScanCsv(out, 1, ScanEntry(comma), FloridaPayload(), comma, false);
  EXPECT_NE(out.find(",\"the last name, SMITH, gives S530\","), std::string::npos) << out;
}

}  // namespace
}  // namespace zarn
