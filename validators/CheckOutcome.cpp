#include "validators/CheckOutcome.h"

#include <array>
#include <string>

namespace zarn {

const char* OutcomeText(CheckOutcome outcome) {
  switch (outcome) {
    case CheckOutcome::Passed:
      return "PASSED";
    case CheckOutcome::Failed:
      return "FAILED";
    case CheckOutcome::NotRequired:
      return "NOT REQ";
    case CheckOutcome::Bad:
      break;
  }
  return "BAD #";
}

void WriteOutcome(EntryFields& form, CheckOutcome outcome, int numberField, int resultField) {
  // The texts as strings once, so that writing one copies it and no more.
  static const std::array<std::string, 4> kTexts = {
      OutcomeText(CheckOutcome::Passed), OutcomeText(CheckOutcome::Failed),
      OutcomeText(CheckOutcome::NotRequired), OutcomeText(CheckOutcome::Bad)};
  const bool bad = outcome == CheckOutcome::Bad;
  if (bad) form.Beep();
  form.SetText(resultField, kTexts.at(static_cast<std::size_t>(outcome)));
  if (bad) form.SetFocus(numberField);
}

}  // namespace zarn
