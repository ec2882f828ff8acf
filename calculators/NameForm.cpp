#include "calculators/NameForm.h"

#include <algorithm>

#include "app/Globals.h"
#include "calculators/CheckBirthDate.h"
#include "compute/EntryOps.h"

namespace zarn {

void SetupNameForm(EntryFields& form, const std::string& instructions) {
  static const char* const kCaptions[kFieldCount] = {
      "Last Name:", "First Name:", "Middle Initial:", "Date of Birth:", "Sex:", "License Number:"};
  form.SetInfoVisible(false);
  form.SetTitle(form.SelectedEntry());
  for (int i = 0; i < kFieldCount; ++i) {
    form.SetLabelVisible(i, true);
    form.SetLabel(i, kCaptions[i]);
  }
  form.SetLabelTop(kInstructionsLabel, 14);
  form.SetLabelHeight(kInstructionsLabel, 4);
  form.SetLabelVisible(kInstructionsLabel, true);
  form.SetLabel(kInstructionsLabel, instructions);
  form.SetFieldVisible(0, true);
  form.SetFieldVisible(1, true);
  form.SetFieldVisible(2, true);
  form.SetWidth(2, 1);
  form.SetFieldVisible(3, true);
  form.SetWidth(3, 9);
  form.SetFieldVisible(4, true);
  form.SetWidth(4, 7);
  form.SetFieldVisible(5, true);
  if (DatFile == "FL.DAT") {
    form.SetWidth(5, 15);
  } else if (DatFile == "IL.DAT" || DatFile == "WI.DAT") {
    form.SetWidth(5, 18);
  } else if (DatFile == "MO.DAT") {
    form.SetWidth(5, 20);
  }
  form.ShowForm();
}

bool AcceptNameInput(EntryFields& form, std::initializer_list<int> required, int resultField,
                     const char* noSuchDayMarker) {
  UppercaseFields(form);
  const int empty = FocusFirstEmptyField(form);
  if (std::find(required.begin(), required.end(), empty) != required.end()) {
    form.Beep();
    form.SetText(resultField, "INCOMPLETE");
    return false;
  }
  switch (CheckBirthDateVerdict(form)) {
    case BirthDateVerdict::Accepted:
      return true;
    case BirthDateVerdict::WrongForm:
      form.SetText(resultField, "INCOMPLETE");
      return false;
    case BirthDateVerdict::NoSuchDay:
      form.SetText(resultField, noSuchDayMarker);
      return false;
  }
  return false;
}

}  // namespace zarn
