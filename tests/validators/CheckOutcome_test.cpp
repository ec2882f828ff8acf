#include "validators/CheckOutcome.h"

#include <gtest/gtest.h>

#include <string_view>

#include "compute/Outcome.h"

namespace zarn {
namespace {

// Batch writes an outcome's text into a CSV row as it stands, in both codes
// and without quotes, in room for at most 30 characters: each must be
// printable ASCII without a comma or a double quote, and short.
TEST(CheckOutcome, EveryTextGoesIntoARowAsItStands) {
  for (const Outcome outcome : {Outcome::Passed, Outcome::Failed, Outcome::NotRequired, Outcome::BadNumber}) {
    const std::string_view text = OutcomeText(outcome);
    EXPECT_FALSE(text.empty());
    EXPECT_LE(text.size(), 30u) << text;
    for (const char c : text) {
      EXPECT_TRUE(c >= ' ' && c <= '~' && c != ',' && c != '"') << text;
    }
  }
}

}  // namespace
}  // namespace zarn
