#include "compute/Outcome.h"

#include <array>

namespace zarn {
inline namespace v1 {

std::string_view OutcomeName(Outcome outcome) {
  static constexpr std::array<std::string_view, kOutcomeCount> kNames = {
      "computed",    "passed",       "failed",       "not-required", "bad-number",
      "incomplete",  "invalid-date", "not-found",    "unavailable",  "unknown",
      "bad-licence", "invalid-ssn",  "invalid-year", "rejected",     "data-file-error"};
  const auto at = static_cast<std::size_t>(outcome);
  return at < kNames.size() ? kNames[at] : std::string_view("unknown");
}

}  // namespace v1
}  // namespace zarn
