// The licence check and its report on payloads that no card gives: huge
// elements, bytes outside ASCII, NUL bytes, a header that claims a billion
// entries, and thousands of payloads changed at random from real ones. Each
// is checked without a fault, its verdict agrees with its checks, and every
// report line fits the report block.
#include <gtest/gtest.h>
#include <zarn/zarn.h>

#include <random>
#include <string>
#include <vector>

#include "engine/ScanReport.h"
#include "tests/validators/PayloadFixtures.h"

namespace zarn {
namespace {

LicenceChecker& Checker() {
  static LicenceChecker checker(std::string(ZARN_SOURCE_DIR) + "/data", Options{TextEncoding::Cp437});
  return checker;
}

// What holds for the check of any text.
void ExpectSound(const std::string& text) {
  const Payload payload = ParsePayload(text);
  const LicenceCheck check = Checker().Check(payload);
  ASSERT_EQ(check.payloadError, !payload.Ok());
  ASSERT_FALSE(check.fileError);
  bool inconsistent = false;
  for (const ScanCheck& c : check.checks) {
    ASSERT_FALSE(c.name.empty());
    if (c.verdict == ScanVerdict::Inconsistent) {
      inconsistent = true;
      EXPECT_FALSE(c.reason.empty()) << c.name;
    }
  }
  EXPECT_EQ(inconsistent, check.verdict == ScanVerdict::Inconsistent);
  EXPECT_EQ(check.reason.empty(), check.verdict == ScanVerdict::Consistent) << check.reason;
  for (const std::string& line : ScanReportLines(payload, check))
    ASSERT_LE(line.size(), kScanReportWidth) << line;
}

std::string Florida(const std::vector<std::string>& more = {}) {
  std::vector<std::string> elements = {
      "DAQS530-461-60-255-0", "DCSSMITH",    "DACJOHN", "DADA", "DBB07151960", "DBC1",
      "DBD01022015",          "DBA07152023", "DAJFL"};
  elements.insert(elements.end(), more.begin(), more.end());
  return testing::MakePayload("ANSI ", "636010", 9, 0, {{"DL", elements}});
}

TEST(LicenceCheckHostile, HugeAndStrangeElementsAreCheckedWithoutFault) {
  const std::string huge(60000, 'W');
  const std::string texts[] = {
      testing::MakePayload("ANSI ", "636010", 9, 0, {{"DL", {"DAQ" + huge, "DCS" + huge, "DAC" + huge}}}),
      testing::MakePayload("ANSI ", "636039", 9, 0,
                           {{"DL", {"DAQ01SHJ60021", "DCS" + std::string(200, 'S')}}}),
      Florida({"DDET", "DDFT", "DDGT"}),
      Florida({"DAQ\x01\x02\x7f\xff", "DCS\xc3\xa9\xc3\xa9"}),
      Florida({std::string("DAD\0\0\0", 6)}),
      testing::MakePayload("ANSI ", "636049", 9, 0, {{"DL", {"DAQ306913578155", "DBK", "DBB09091955"}}}),
      testing::MakePayload("ANSI ", "636049", 9, 0, {{"DL", {"DAQ" + std::string(40, '9'), "DBK" + huge}}}),
      testing::MakePayload("ANSI ", "636020", 9, 0, {{"DL", {"DAQ", "DBD99999999"}}}),
      "@\n\x1e\rANSI 636010090099DL00411000000000",
      "@\n\x1e\rANSI 636010090099DL99999999",
      std::string("@\n\x1e\rANSI 636010\0\0\0\0DL", 21),
      std::string(3, '@') + huge,
      "",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.substr(0, 60));
    ExpectSound(text);
  }
}

TEST(LicenceCheckHostile, PayloadsChangedAtRandomAreCheckedWithoutFault) {
  const std::vector<std::string> seeds = {
      Florida(),
      testing::StandardExample(),
      testing::MakePayload(
          "ANSI ", "636045", 9, 0,
          {{"DL", {"DAQDOE**JQ357KP", "DCSDOE", "DACJANE", "DADQUINN", "DBB05171965", "DBC2"}}}),
      testing::MakePayload(
          "ANSI ", "636003", 9, 0,
          {{"DL", {"DAQS-530-745-367-528", "DCSSMITH", "DACROBERT", "DADJAMES", "DBB07041976"}}}),
      testing::MakePayload("ANSI ", "636049", 9, 0,
                           {{"DL", {"DAQ306913578155", "DBB09091955", "DBK234567890", "DBD01022015"}}}),
  };
  std::mt19937 random(20270104);
  const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % (n == 0 ? 1 : n)); };
  for (int round = 0; round < 4000; ++round) {
    std::string text = seeds[pick(seeds.size())];
    const int changes = 1 + static_cast<int>(pick(4));
    for (int c = 0; c < changes && !text.empty(); ++c) {
      const std::size_t at = pick(text.size());
      switch (pick(5)) {
        case 0:
          text[at] = static_cast<char>(random());
          break;
        case 1:
          text.erase(at, 1 + pick(8));
          break;
        case 2:
          text.insert(at, std::string(1 + pick(4), static_cast<char>(random())));
          break;
        case 3:
          text.resize(at);
          break;
        default:
          text.insert(at, text.substr(pick(text.size()), pick(40)));
          break;
      }
    }
    SCOPED_TRACE(round);
    ExpectSound(text);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace zarn
