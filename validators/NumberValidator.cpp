#include "validators/NumberValidator.h"

namespace zarn {

CheckOutcome NumberValidator::Check(std::string& number) const {
  if (number.size() > kMaxCheckedLength) return CheckOutcome::Bad;
  char out[kCheckRoom];
  std::size_t size = 0;
  const CheckOutcome outcome = CheckInto(number, out, size);
  if (std::string_view(out, size) != number) number.assign(out, size);
  return outcome;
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
