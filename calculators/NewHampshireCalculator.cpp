#include "calculators/NewHampshireCalculator.h"

#include <string_view>

#include "base/TextSlice.h"
#include "calculators/CheckBirthDate.h"
#include "compute/EntryOps.h"
#include "compute/OutcomeMarker.h"

namespace zarn {
namespace {

// This screen leaves row 0 empty and starts one row lower.
constexpr int kLastName = 1;
constexpr int kFirstName = 2;
constexpr int kBirthDate = 3;
constexpr int kResult = 4;

// Byte 254 of code page 437, the small filled square.
const std::string kSquare(1, static_cast<char>(254));

const std::string kInstructions = " Enter a Name and DOB (mm/dd/yy) for a New Hampshire DL Number.\n The '" +
                                  kSquare + "' in the DL is an (unavailable) tie-break character.";

}  // namespace

std::string NewHampshireNumber(const std::string& lastName, const std::string& firstName,
                               const std::string& date) {
  std::string number;  // ten characters: no room to take
  for (const std::string_view part :
       {MidView(date, 1, 2), MidView(lastName, 1, 1), RightView(lastName, 1), MidView(firstName, 1, 1),
        RightView(date, 2), MidView(date, 4, 2), std::string_view(kSquare)}) {
    number += part;
  }
  return number;
}

LicenceResult NewHampshireLicence(const Person& person) {
  if (person.lastName.empty() || person.firstName.empty()) return Refusal(Outcome::Incomplete);
  if (!NamesADay(person.birth)) return Refusal(Outcome::InvalidDate);
  const TwoDigits month = TwoDigitsOf(person.birth.month);
  const TwoDigits day = TwoDigitsOf(person.birth.day);
  const TwoDigits year = TwoDigitsOf(person.birth.year);
  LicenceResult result;
  for (const std::string_view part :
       {month.View(), MidView(person.lastName, 1, 1), RightView(person.lastName, 1),
        MidView(person.firstName, 1, 1), year.View(), day.View(), std::string_view(kSquare)}) {
    result.text.Append(part);
  }
  return result;
}

const FormLayout& NewHampshireCalculator::Layout() {
  static const FormLayout kLayout{.rows = {{kLastName, "Last Name:", kDesignFieldWidth},
                                           {kFirstName, "First Name:", kDesignFieldWidth},
                                           {kBirthDate, "Date of Birth:", 9},
                                           {kResult, "License Number:", 11}},
                                  .instructionsTop = 13,
                                  .instructionsHeight = 4,
                                  .instructions = kInstructions};
  return kLayout;
}

bool NewHampshireCalculator::Setup(EntryFields& form) {
  ApplyFormLayout(form, Layout());
  form.ShowForm();
  return true;
}

bool NewHampshireCalculator::Compute(EntryFields& form) {
  UppercaseFields(form);
  for (int i : {kLastName, kFirstName, kBirthDate}) {
    if (form.Text(i).empty()) {
      // The focus stays where the user pressed Enter.
      form.Beep();
      form.SetText(kResult, MarkerText(Outcome::Incomplete));
      form.SetOutcome(Outcome::Incomplete);
      return true;
    }
  }
  const BirthDateVerdict verdict = CheckBirthDateVerdict(form);
  if (verdict != BirthDateVerdict::Accepted) {
    form.SetText(kResult, MarkerText(Outcome::Incomplete));
    form.SetOutcome(verdict == BirthDateVerdict::NoSuchDay ? Outcome::InvalidDate : Outcome::Incomplete);
    return true;
  }
  const LicenceResult result = NewHampshireLicence(
      {form.Text(kLastName), form.Text(kFirstName), {}, ReadBirthDate(form.Text(kBirthDate))});
  form.SetOutcome(result.outcome);
  form.SetText(kResult, result.outcome == Outcome::Computed ? std::string(result.View())
                                                            : MarkerText(Outcome::Incomplete));
  return true;
}

}  // namespace zarn
