#include "validators/CheckOutcome.h"

#include "compute/OutcomeMarker.h"

namespace zarn {

const std::string& OutcomeText(Outcome outcome) {
  // Held as strings once, so that writing one copies it and no more.
  static const std::string kPassed = "PASSED";
  static const std::string kFailed = "FAILED";
  static const std::string kNotRequired = "NOT REQ";
  switch (outcome) {
    case Outcome::Passed:
      return kPassed;
    case Outcome::Failed:
      return kFailed;
    case Outcome::NotRequired:
      return kNotRequired;
    default:
      return MarkerText(Outcome::BadNumber);
  }
}

void WriteOutcome(EntryFields& form, Outcome outcome, int numberField, int resultField) {
  const bool bad =
      outcome != Outcome::Passed && outcome != Outcome::Failed && outcome != Outcome::NotRequired;
  form.SetOutcome(bad ? Outcome::BadNumber : outcome);
  if (bad) form.Beep();
  form.SetText(resultField, OutcomeText(outcome));
  if (bad) form.SetFocus(numberField);
}

}  // namespace zarn
