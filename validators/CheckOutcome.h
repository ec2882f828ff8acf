// The outcome of one check-digit validation run, as the result field shows it.
#pragma once

#include "compute/EntryFields.h"

namespace zarn {

enum class CheckOutcome {
  Passed,       // layout right, check digit right
  Failed,       // layout right, check digit wrong
  NotRequired,  // a number the check digit does not apply to (begins with "511")
  Bad,          // the entry is not a number of the expected layout
};

// "PASSED", "FAILED", "NOT REQ" or "BAD #".
const char* OutcomeText(CheckOutcome outcome);

// Writes the outcome into the result field. A bad entry first sounds the bell
// and afterwards takes the focus to the number field; every other outcome
// leaves the focus where it is.
void WriteOutcome(EntryFields& form, CheckOutcome outcome, int numberField, int resultField);

}  // namespace zarn
