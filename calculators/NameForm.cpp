#include "calculators/NameForm.h"

#include <algorithm>

#include "calculators/CheckBirthDate.h"
#include "compute/EntryOps.h"
#include "compute/OutcomeMarker.h"

namespace zarn {

namespace {

// The width of the licence number: the widest number of the state, where the
// screen knows it; the design width for any other data file.
int ResultWidth(const std::string& datFile) {
  if (datFile == "FL.DAT") return 15;
  if (datFile == "IL.DAT" || datFile == "WI.DAT") return 18;
  if (datFile == "MO.DAT") return 20;
  return kDesignFieldWidth;
}

}  // namespace

FormLayout NameFormLayout(const Entry& entry, const std::string& instructions) {
  return {.rows = {{0, "Last Name:", kDesignFieldWidth},
                   {1, "First Name:", kDesignFieldWidth},
                   {2, "Middle Initial:", 1},
                   {3, "Date of Birth:", 9},
                   {4, "Sex:", 7},
                   {5, "License Number:", ResultWidth(entry.datFile)}},
          .instructionsTop = 14,
          .instructionsHeight = 4,
          .instructions = instructions};
}

bool AcceptNameInput(EntryFields& form, std::initializer_list<int> required, int resultField,
                     const char* noSuchDayMarker) {
  return NameInputOutcome(form, required, resultField, noSuchDayMarker) == Outcome::Computed;
}

Outcome NameInputOutcome(EntryFields& form, std::initializer_list<int> required, int resultField,
                         const char* noSuchDayMarker) {
  UppercaseFields(form);
  const int empty = FocusFirstEmptyField(form);
  if (std::find(required.begin(), required.end(), empty) != required.end()) {
    form.Beep();
    form.SetText(resultField, MarkerText(Outcome::Incomplete));
    return Outcome::Incomplete;
  }
  switch (CheckBirthDateVerdict(form)) {
    case BirthDateVerdict::Accepted:
      return Outcome::Computed;
    case BirthDateVerdict::WrongForm:
      form.SetText(resultField, MarkerText(Outcome::Incomplete));
      return Outcome::Incomplete;
    case BirthDateVerdict::NoSuchDay:
      form.SetText(resultField, noSuchDayMarker);
      return Outcome::InvalidDate;
  }
  return Outcome::Incomplete;
}

}  // namespace zarn
