#include "validators/NumberValidator.h"

namespace zarn {

CheckOutcome NumberValidator::Check(std::string& number) const {
  return CheckInPlace(number, [this](std::string_view typed, char* out, std::size_t& size) {
    return CheckInto(typed, out, size);
  });
}

bool NumberValidator::Compute(EntryFields& form) {
  number_ = form.Text(kNumberField);
  const CheckOutcome outcome = Check(number_);
  // A rewrite always changes the length, so a changed text is a rewritten one.
  if (number_ != form.Text(kNumberField)) form.SetText(kNumberField, number_);
  WriteOutcome(form, outcome, kNumberField, kResultField);
  return true;
}

}  // namespace zarn
