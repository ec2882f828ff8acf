#include "validators/CheckOutcome.h"

#include <array>
#include <string>

namespace zarn {

void WriteOutcome(EntryFields& form, Outcome outcome, int numberField, int resultField) {
  // The texts as strings once, so that writing one copies it and no more.
  static const std::array<std::string, 4> kTexts = {
      std::string(OutcomeText(Outcome::Passed)), std::string(OutcomeText(Outcome::Failed)),
      std::string(OutcomeText(Outcome::NotRequired)), std::string(OutcomeText(Outcome::BadNumber))};
  std::size_t text = 3;
  if (outcome == Outcome::Passed) text = 0;
  if (outcome == Outcome::Failed) text = 1;
  if (outcome == Outcome::NotRequired) text = 2;
  const bool bad = text == 3;
  form.SetOutcome(bad ? Outcome::BadNumber : outcome);
  if (bad) form.Beep();
  form.SetText(resultField, kTexts[text]);
  if (bad) form.SetFocus(numberField);
}

}  // namespace zarn
