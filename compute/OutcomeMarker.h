// The texts a screen writes into a field for an outcome without a result:
// "INCOMPLETE", "INVALID", "BAD #", "UN-FOUND", "UNAV"/"UNAVAIL",
// "UNK"/"UNKNOWN", "BAD LIC #", "INVALID SSN", "INVALID YOB". The screens
// write them from the outcome; nothing reads an outcome back from a text.
#pragma once

#include <string>

#include "compute/Outcome.h"

namespace zarn {

// Which of the two spellings of Unavailable and Unknown a field shows: the
// short ones ("UNAV", "UNK") fit a field of five characters.
enum class MarkerLength : std::uint8_t { Long, Short };

// The marker text of an outcome; empty for an outcome that has none
// (Computed, Passed, Failed, NotRequired, Rejected, DataFileError).
const std::string& MarkerText(Outcome outcome, MarkerLength length = MarkerLength::Long);

// Whether the compute step writes a marker text for the outcome.
constexpr bool WritesMarker(Outcome outcome) {
  switch (outcome) {
    case Outcome::Computed:
    case Outcome::Passed:
    case Outcome::Failed:
    case Outcome::NotRequired:
    case Outcome::Rejected:
    case Outcome::DataFileError:
      return false;
    case Outcome::BadNumber:
    case Outcome::Incomplete:
    case Outcome::InvalidDate:
    case Outcome::NotFound:
    case Outcome::Unavailable:
    case Outcome::Unknown:
    case Outcome::BadLicence:
    case Outcome::InvalidSsn:
    case Outcome::InvalidYear:
      return true;
  }
  return false;
}

}  // namespace zarn
