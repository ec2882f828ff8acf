// The card and Social Insurance Number checks as functions of the number
// alone: the outcome and the number as the number field shows it after.
#include "validators/NumberCheck.h"

#include <gtest/gtest.h>

#include <string>

#include "compute/MemoryForm.h"
#include "compute/OutcomeMarker.h"
#include "validators/CardBrand.h"
#include "validators/CardValidator.h"
#include "validators/SinValidator.h"

namespace zarn {
namespace {

struct Case {
  const char* brand;  // the brand's code
  std::string typed;
  Outcome outcome;
  std::string shown;  // the number as the field shows it after the check
};

TEST(CheckCard, GivesTheOutcomeAndTheNumberItLeaves) {
  const std::string longest(kMaxCheckedLength, '4');
  const std::string tooLong = "378282246310005378282246310005";
  const Case cases[] = {
      {"VS.DAT", "4111111111111111", Outcome::Passed, "4111-1111-1111-1111"},
      {"VS.DAT", "4111-1111-1111-1111", Outcome::Passed, "4111-1111-1111-1111"},
      {"VS.DAT", "4111 1111 1111 1111", Outcome::Passed, "4111 1111 1111 1111"},
      {"VS.DAT", "4222222222222", Outcome::Passed, "4222-222-222-222"},
      {"VS.DAT", "4111111111111112", Outcome::Failed, "4111-1111-1111-1112"},
      {"VS.DAT", "5111111111111111", Outcome::BadNumber, "5111-1111-1111-1111"},  // not a Visa's first digit
      {"VS.DAT", "41111111111111x1", Outcome::BadNumber, "41111111111111x1"},
      {"VS.DAT", "4111-1111-1111-111", Outcome::BadNumber, "4111-1111-1111-111"},
      {"VS.DAT", "", Outcome::BadNumber, ""},
      {"VS.DAT", longest, Outcome::BadNumber, longest},
      {"MC.DAT", "5111111111111111", Outcome::NotRequired, "5111-1111-1111-1111"},
      {"MC.DAT", "5555555555554444", Outcome::Passed, "5555-5555-5555-4444"},
      {"AX.DAT", "378282246310005", Outcome::Passed, "3782-822463-10005"},
      {"AX.DAT", "378282246310006", Outcome::Failed, "3782-822463-10006"},
      {"AX.DAT", tooLong, Outcome::BadNumber, tooLong},
      {"DI.DAT", "30569309025904", Outcome::Passed, "3056-930902-5904"},
      {"DS.DAT", "6011111111111117", Outcome::Passed, "6011-1111-1111-1117"},
  };
  for (const Case& c : cases) {
    const NumberCheck check = CheckCard(*FindCardBrand(c.brand), c.typed);
    EXPECT_EQ(check.outcome, c.outcome) << c.brand << " " << c.typed << ": " << OutcomeName(check.outcome);
    EXPECT_EQ(check.Number(c.typed), c.shown) << c.brand << " " << c.typed;
  }
  // A brand the validator does not know makes every number bad.
  EXPECT_EQ(CheckCard(nullptr, "4111111111111111").outcome, Outcome::BadNumber);
  EXPECT_EQ(CheckCard(nullptr, "4111111111111111").Number("4111111111111111"), "4111111111111111");
}

TEST(CheckSin, GivesTheOutcomeAndTheNumberItLeaves) {
  const std::string tooLong(kMaxCheckedLength + 1, '1');
  const Case cases[] = {
      {"", "046454286", Outcome::Passed, "046-454-286"},
      {"", "046-454-286", Outcome::Passed, "046-454-286"},
      {"", "046/454/286", Outcome::Passed, "046/454/286"},
      {"", "046454287", Outcome::Failed, "046-454-287"},
      {"", "04645428X", Outcome::BadNumber, "046-454-28X"},  // rewritten before it is refused
      {"", "04645428", Outcome::BadNumber, "04645428"},
      {"", "0464-54-286", Outcome::BadNumber, "0464-54-286"},
      {"", "", Outcome::BadNumber, ""},
      {"", tooLong, Outcome::BadNumber, tooLong},
  };
  for (const Case& c : cases) {
    const NumberCheck check = CheckSin(c.typed);
    EXPECT_EQ(check.outcome, c.outcome) << c.typed << ": " << OutcomeName(check.outcome);
    EXPECT_EQ(check.Number(c.typed), c.shown) << c.typed;
  }
}

// The screen's compute step writes what the check gives, and records it.
TEST(NumberValidatorScreen, WritesTheCheckAndRecordsItsOutcome) {
  const Case cases[] = {
      {"VS.DAT", "4111111111111111", Outcome::Passed, "4111-1111-1111-1111"},
      {"VS.DAT", "4111111111111112", Outcome::Failed, "4111-1111-1111-1112"},
      {"MC.DAT", "5111111111111111", Outcome::NotRequired, "5111-1111-1111-1111"},
      {"VS.DAT", "PASSED", Outcome::BadNumber, "PASSED"},
  };
  for (const Case& c : cases) {
    const Entry entry{"a card", c.brand, EntryKind::Validator};
    CardValidator validator(entry);
    MemoryForm form("a card");
    ASSERT_TRUE(validator.Setup(form));
    form.SetText(NumberValidator::kNumberField, c.typed);
    form.SetText(NumberValidator::kResultField, "PASSED");
    ASSERT_TRUE(validator.Compute(form));
    EXPECT_EQ(form.LastOutcome(), c.outcome) << c.typed;
    EXPECT_EQ(form.Text(NumberValidator::kNumberField), c.shown);
    EXPECT_EQ(form.Text(NumberValidator::kResultField), OutcomeText(c.outcome));
    EXPECT_EQ(form.Bells(), c.outcome == Outcome::BadNumber ? 1 : 0) << c.typed;
  }
}

}  // namespace
}  // namespace zarn
