// The outcome of one check-digit validation run, as the result field shows it.
#pragma once

#include <string_view>

#include "compute/EntryFields.h"
#include "compute/Outcome.h"
#include "compute/OutcomeMarker.h"

namespace zarn {

// "PASSED", "FAILED", "NOT REQ" or "BAD #" for the outcomes of a check:
// Passed, Failed, NotRequired, BadNumber (any other outcome reads as a bad
// number).
inline std::string_view OutcomeText(Outcome outcome) {
  switch (outcome) {
    case Outcome::Passed:
      return "PASSED";
    case Outcome::Failed:
      return "FAILED";
    case Outcome::NotRequired:
      return "NOT REQ";
    default:
      return MarkerText(Outcome::BadNumber);
  }
}

// Writes the outcome into the result field and records it on the form. A
// bad number first sounds the bell and afterwards takes the focus to the
// number field; every other outcome leaves the focus where it is.
void WriteOutcome(EntryFields& form, Outcome outcome, int numberField, int resultField);

}  // namespace zarn
