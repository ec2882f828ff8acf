#include "compute/OutcomeMarker.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zarn {
namespace {

TEST(OutcomeMarker, EachRefusalHasTheTextTheScreensShow) {
  struct Case {
    Outcome outcome;
    std::string marker;
    std::string shortMarker;
  };
  const Case cases[] = {
      {Outcome::Computed, "", ""},
      {Outcome::Passed, "", ""},
      {Outcome::Failed, "", ""},
      {Outcome::NotRequired, "", ""},
      {Outcome::BadNumber, "BAD #", "BAD #"},
      {Outcome::Incomplete, "INCOMPLETE", "INCOMPLETE"},
      {Outcome::InvalidDate, "INVALID", "INVALID"},
      {Outcome::NotFound, "UN-FOUND", "UN-FOUND"},
      {Outcome::Unavailable, "UNAVAIL", "UNAV"},
      {Outcome::Unknown, "UNKNOWN", "UNK"},
      {Outcome::BadLicence, "BAD LIC #", "BAD LIC #"},
      {Outcome::InvalidSsn, "INVALID SSN", "INVALID SSN"},
      {Outcome::InvalidYear, "INVALID YOB", "INVALID YOB"},
      {Outcome::Rejected, "", ""},
      {Outcome::DataFileError, "", ""},
  };
  static_assert(std::size(cases) == kOutcomeCount);
  std::set<std::string> seen;
  for (const Case& c : cases) {
    EXPECT_EQ(MarkerText(c.outcome), c.marker) << OutcomeName(c.outcome);
    EXPECT_EQ(MarkerText(c.outcome, MarkerLength::Short), c.shortMarker) << OutcomeName(c.outcome);
    // The flag the command line reports agrees with the text written.
    EXPECT_EQ(WritesMarker(c.outcome), !c.marker.empty()) << OutcomeName(c.outcome);
    if (!c.marker.empty()) {
      EXPECT_TRUE(seen.insert(c.marker).second) << c.marker;
    }
  }
}

}  // namespace
}  // namespace zarn
