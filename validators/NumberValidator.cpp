#include "validators/NumberValidator.h"

namespace zarn {

bool NumberValidator::Compute(EntryFields& form) {
  const std::string& typed = form.Text(kNumberField);
  const NumberCheck check = CheckNumber(typed);
  // A rewrite always changes the length, so a changed text is a rewritten one.
  const std::string_view number = check.Number(typed);
  if (number != typed) {
    number_.assign(number);
    form.SetText(kNumberField, number_);
  }
  WriteOutcome(form, check.outcome, kNumberField, kResultField);
  return true;
}

}  // namespace zarn
