// What a licence-number computation gives: the number, or the outcome that
// tells why there is none.
#pragma once

#include "base/ShortText.h"
#include "compute/Outcome.h"

namespace zarn {

struct LicenceResult {
  Outcome outcome = Outcome::Computed;
  // The computed text when the outcome is Computed (a licence number, or a
  // date of birth read from one); empty otherwise. No computation gives
  // more than 24 characters.
  ShortText<24> text;

  std::string_view View() const { return text.View(); }
};

inline LicenceResult Refusal(Outcome outcome) { return {outcome, {}}; }

}  // namespace zarn
