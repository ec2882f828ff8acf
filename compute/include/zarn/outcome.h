// What one computation or check gives, as a value: a result, or why there is
// none. The screens show each outcome as a text of their own ("BAD #",
// "INCOMPLETE"); the command line and the library name it by OutcomeName.
#pragma once

#include <zarn/api.h>

#include <cstdint>
#include <string_view>

namespace zarn {
inline namespace v1 {

enum class ZARN_API Outcome : std::uint8_t {
  Computed,       // a number (or another result) was computed
  Passed,         // a validator: layout and check digit right
  Failed,         // a validator: layout right, check digit wrong
  NotRequired,    // a validator: the check digit does not apply to the number
  BadNumber,      // a validator: not a number of the expected layout
  Incomplete,     // a required field is empty or cannot be read
  InvalidDate,    // a date that names no day
  NotFound,       // the input is in no table the computation reads
  Unavailable,    // the computation cannot give this part ("UNAV", "UNAVAIL")
  Unknown,        // the input is readable but gives no known value ("UNK", "UNKNOWN")
  BadLicence,     // a licence number that cannot be read back
  InvalidSsn,     // a Social Security number that cannot be used
  InvalidYear,    // a year of birth that cannot be used
  Rejected,       // the input was refused with the bell and nothing written
  DataFileError,  // a data file could not be read
};

inline constexpr int kOutcomeCount = 15;

// "computed", "passed", "failed", "not-required", "bad-number", "incomplete",
// "invalid-date", "not-found", "unavailable", "unknown", "bad-licence",
// "invalid-ssn", "invalid-year", "rejected", "data-file-error".
ZARN_API std::string_view OutcomeName(Outcome outcome);

// Whether the outcome is a result (Computed or Passed).
constexpr bool IsResult(Outcome outcome) {
  return outcome == Outcome::Computed || outcome == Outcome::Passed;
}

}  // namespace v1
}  // namespace zarn
