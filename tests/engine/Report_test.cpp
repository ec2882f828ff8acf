#include "engine/Report.h"

#include <gtest/gtest.h>

#include "compute/MemoryForm.h"

namespace zarn {
namespace {

const std::string kRule(66, '=');

TEST(BuildReport, ThreeVisibleRowsGiveThreeLinesInIndexOrder) {
  MemoryForm form("Florida");
  form.SetTitle("Florida");
  const char* captions[] = {
      "Last Name:", "First Name:", "Middle Initial:", "Date of Birth:", "Sex:", "License Number:"};
  for (int i = 0; i < 6; ++i) {
    form.SetLabel(i, captions[i]);
    form.SetText(i, std::string("v") + static_cast<char>('0' + i));
  }
  form.SetLabelVisible(0, true);
  form.SetLabelVisible(3, true);
  form.SetLabelVisible(5, true);
  form.SetLabel(6, "instructions are never reported");
  form.SetLabelVisible(6, true);
  const std::string expected = std::string("\n\rFlorida\n") + "\n\r                Last Name: v0" +
                               "\n\r            Date of Birth: v3" + "\n\r           License Number: v5" +
                               "\n\n\rEND Florida\r" + kRule;
  EXPECT_EQ(BuildReport(form), expected);
}

TEST(BuildReport, CaptionsAreRightJustifiedOrCutToTwentySix) {
  struct Case {
    std::string caption;
    std::string line;
  };
  const Case cases[] = {
      {"License Number:", std::string(11, ' ') + "License Number:"},
      {std::string(26, 'C'), std::string(26, 'C')},
      {"A caption of thirty chars.....", "A caption of thirty chars."},
      {"", std::string(26, ' ')},
  };
  for (const Case& c : cases) {
    MemoryForm form;
    form.SetTitle("T");
    form.SetLabel(0, c.caption);
    form.SetLabelVisible(0, true);
    form.SetText(0, "text of any length " + std::string(60, 'x'));
    EXPECT_EQ(BuildReport(form), "\n\rT\n\n\r" + c.line + " text of any length " + std::string(60, 'x') +
                                     "\n\n\rEND T\r" + kRule)
        << c.caption;
  }
}

TEST(BuildReport, VisibleLabelWithHiddenOrEmptyFieldStillGivesItsLine) {
  MemoryForm form;
  form.SetTitle("Visa");
  form.SetLabel(1, "Result:");
  form.SetLabelVisible(1, true);
  form.SetFieldVisible(1, false);
  EXPECT_EQ(BuildReport(form), "\n\rVisa\n\n\r" + std::string(19, ' ') + "Result: \n\n\rEND Visa\r" + kRule);
}

TEST(BuildReport, NoVisibleRowsGiveTitleAndEndOnly) {
  MemoryForm form;
  form.SetTitle(std::string("W") + static_cast<char>(254));
  const std::string report = BuildReport(form);
  EXPECT_EQ(report, std::string("\n\rW\xFE\n\n\n\rEND W\xFE\r") + kRule);
  EXPECT_EQ(report.substr(0, 2), "\n\r");
  EXPECT_EQ(report.substr(report.size() - 66), kRule);
}

// The block around lines of any text: each line as it is, after LF CR.
TEST(BuildReport, BlockOfLinesKeepsEachLineAsItIs) {
  EXPECT_EQ(
      BuildReportBlock("Scan Licence", {"  Holder: JOHN Q SMITH", "", "Verdict: consistent"}),
      "\n\rScan Licence\n\n\r  Holder: JOHN Q SMITH\n\r\n\rVerdict: consistent\n\n\rEND Scan Licence\r" +
          kRule);
  EXPECT_EQ(BuildReportBlock("T", {}), "\n\rT\n\n\n\rEND T\r" + kRule);
}

}  // namespace
}  // namespace zarn
