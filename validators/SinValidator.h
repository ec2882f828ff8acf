// The Social Insurance Number validator: the length of the entry, the rewrite
// of nine characters into the dashed form, the allowed characters and the
// check digit.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "compute/FormLayout.h"
#include "validators/CheckOutcome.h"
#include "validators/NumberCheck.h"
#include "validators/NumberValidator.h"

namespace zarn {

// One validation of a Social Insurance Number. Nine characters are rewritten
// as ddd-ddd-ddd before the characters are looked at, so a refused
// nine-character entry keeps its rewritten form. The digits must stand at
// characters 1-3, 5-7 and 9-11 and a dash or slash at 4 and 8. Passed,
// Failed or BadNumber; nothing is allocated.
NumberCheck CheckSin(std::string_view number);
// The same for a number of at most kMaxCheckedLength characters, the number
// it leaves written at `out` (kCheckRoom bytes) and its length into `size`.
Outcome CheckSinInto(std::string_view number, char* out, std::size_t& size);

// The screen of the entry "Social Insurance Number (Canada)".
// TEXT2(1) holds the number, TEXT2(2) the outcome.
class SinValidator : public NumberValidator {
 public:
  // The layout of the form: the number and the outcome.
  static const FormLayout& Layout();
  bool Setup(EntryFields& form) override;
  Outcome CheckInto(std::string_view number, char* out, std::size_t& size) const override {
    return CheckSinInto(number, out, size);
  }
  std::string HelpFile() const override { return "SI.HLP"; }
};

}  // namespace zarn
