// The outcome of one check-digit validation run, as the result field shows it.
#pragma once

namespace zarn {

enum class CheckOutcome {
  Passed,       // layout right, check digit right
  Failed,       // layout right, check digit wrong
  NotRequired,  // a number the check digit does not apply to (begins with "511")
  Bad,          // the entry is not a number of the expected layout
};

// "PASSED", "FAILED", "NOT REQ" or "BAD #".
const char* OutcomeText(CheckOutcome outcome);

}  // namespace zarn
