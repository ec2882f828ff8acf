#include "compute/OutcomeMarker.h"

#include <array>

namespace zarn {

const std::string& MarkerText(Outcome outcome, MarkerLength length) {
  // Held as strings once, so that writing one into a field copies it and no more.
  static const std::array<std::string, kOutcomeCount> kLong = {
      "",         "",        "",        "",          "BAD #",       "INCOMPLETE",  "INVALID",
      "UN-FOUND", "UNAVAIL", "UNKNOWN", "BAD LIC #", "INVALID SSN", "INVALID YOB", "",
      ""};
  static const std::string kUnav = "UNAV";
  static const std::string kUnk = "UNK";
  if (length == MarkerLength::Short) {
    if (outcome == Outcome::Unavailable) return kUnav;
    if (outcome == Outcome::Unknown) return kUnk;
  }
  const auto at = static_cast<std::size_t>(outcome);
  return kLong[at < kLong.size() ? at : 0];
}

}  // namespace zarn
