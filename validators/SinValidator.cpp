#include "validators/SinValidator.h"

#include <string_view>

#include "validators/Luhn.h"
#include "validators/SinCheckDigit.h"

namespace zarn {
namespace {

// Digits, the dash and the slash (codes 45 and 47 to 57); not the space.
bool IsSinChar(char c) { return c == '-' || (c >= '/' && c <= '9'); }

}  // namespace

CheckOutcome CheckSinNumber(std::string& number) {
  if (number.size() == 9) {
    const std::string_view n = number;
    const char grouped[11] = {n[0], n[1], n[2], '-', n[3], n[4], n[5], '-', n[6], n[7], n[8]};
    number.assign(grouped, sizeof grouped);
  } else if (number.size() != 11) {
    return CheckOutcome::Bad;
  }
  for (char c : number) {
    if (!IsSinChar(c)) return CheckOutcome::Bad;
  }
  // Characters 1-3, 5-7 and 9-11: the delimiters at 4 and 8 are dropped
  // whatever they are.
  const std::string_view n = number;
  const char digits[9] = {n[0], n[1], n[2], n[4], n[5], n[6], n[8], n[9], n[10]};
  const int16_t expected = SinExpectedCheckDigit(std::string_view(digits, sizeof digits));
  return expected == CheckCharValue(number.back()) ? CheckOutcome::Passed : CheckOutcome::Failed;
}

bool SinValidator::Setup(EntryFields& form) {
  form.SetInfoVisible(false);
  form.SetTitle(form.SelectedEntry());

  form.SetLabelVisible(0, false);
  form.SetLabel(kNumberField, "Social Insurance Number:");
  form.SetLabelVisible(kNumberField, true);
  form.SetLabel(kResultField, "Checksum Validation:");
  form.SetLabelVisible(kResultField, true);
  for (int i = 3; i < kFieldCount; ++i) form.SetLabelVisible(i, false);

  form.SetLabelTop(kInstructionsLabel, 12);
  form.SetLabelHeight(kInstructionsLabel, 4);
  form.SetLabelVisible(kInstructionsLabel, true);
  form.SetLabel(kInstructionsLabel,
                " Enter a Canadial Social Insurance Number to perform checksum\n"
                " validation.");

  form.SetFieldVisible(0, false);
  form.SetFieldVisible(kNumberField, true);
  form.SetWidth(kNumberField, 12);
  form.SetFieldVisible(kResultField, true);
  form.SetWidth(kResultField, 6);
  for (int i = 3; i < kFieldCount; ++i) form.SetFieldVisible(i, false);

  form.ShowForm();
  return true;
}

}  // namespace zarn
