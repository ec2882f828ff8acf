#include "validators/NumberValidator.h"

namespace zarn {

bool NumberValidator::Compute(EntryFields& form) {
  number_ = form.Text(kNumberField);
  const CheckOutcome outcome = Check(number_);
  // A rewrite always changes the length, so a changed text is a rewritten one.
  if (number_ != form.Text(kNumberField)) form.SetText(kNumberField, number_);
  WriteOutcome(form, outcome, kNumberField, kResultField);
  return true;
}

}  // namespace zarn
