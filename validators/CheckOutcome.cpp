#include "validators/CheckOutcome.h"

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
  const bool bad = outcome == CheckOutcome::Bad;
  if (bad) form.Beep();
  form.SetText(resultField, OutcomeText(outcome));
  if (bad) form.SetFocus(numberField);
}

}  // namespace zarn
