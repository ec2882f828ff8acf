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

}  // namespace zarn
