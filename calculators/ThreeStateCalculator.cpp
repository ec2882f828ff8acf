#include "calculators/ThreeStateCalculator.h"

#include "base/ErrorText.h"
#include "base/NumericValue.h"
#include "base/ShortCopy.h"
#include "base/ShortText.h"
#include "calculators/NameForm.h"
#include "calculators/PadThree.h"
#include "calculators/SoundexCode.h"
#include "compute/DataFilePath.h"
#include "compute/OutcomeMarker.h"

namespace zarn {

ThreeStateCalculator::ThreeStateCalculator(const Entry& entry, const std::string& dataDir,
                                           CalculatorOptions options)
    : entry_(entry), dataDir_(dataDir), names_(dataDir, options.readDataFilesOnce) {}

void ThreeStateCalculator::ShowNameListError(EntryFields& form, int err) const {
  form.ShowFileError(kNameListFile, ErrorText(err, DataFilePath(dataDir_, kNameListFile)));
}

std::string ThreeStateCalculator::HelpFileFor(const std::string& datFile) {
  return datFile.substr(0, 2) + ".HLP";
}

FormLayout ThreeStateCalculator::Layout(const std::string& selectedEntry) {
  // The name-and-birth-date layout with the middle name as wide as the first
  // name, the licence number in the place of the sex, row 5 hidden and the
  // instructions one row higher.
  return {.rows = {{kThreeStateLastName, "Last Name:", kDesignFieldWidth},
                   {kThreeStateFirstName, "First Name:", kDesignFieldWidth},
                   {kThreeStateMiddleName, "Middle Name:", kDesignFieldWidth},
                   {kThreeStateDate, "Date of Birth:", 9},
                   {kThreeStateResult, "License Number:", 18}},
          .instructionsTop = 13,
          .instructionsHeight = 4,
          .instructions = " Enter a Name and Date of Birth (in the format mm/dd/yy) to\n obtain a " +
                          selectedEntry + " Driver License number."};
}

bool ThreeStateCalculator::Setup(EntryFields& form) {
  ApplyFormLayout(form, Layout(form.SelectedEntry()));
  // The form is on screen while the month-and-day table is read, so a failure
  // shows over it.
  form.ShowForm();

  if (const std::string error = MonthDayCodes.Read(DataFilePath(dataDir_, kMonthDayFile)); !error.empty()) {
    form.ShowFileError(kMonthDayFile, error);
    return false;
  }
  return true;
}

LicenceResult ThreeStateCalculator::Number(const Person& person, int& error) {
  error = 0;
  if (person.lastName.empty() || person.firstName.empty()) return Refusal(Outcome::Incomplete);
  // The table may hold codes for days no month has (02/30); a date must
  // name a day before it is looked up.
  if (!NamesADay(person.birth)) return Refusal(Outcome::InvalidDate);
  const SoundCode code4 = SoundexChars(person.lastName);
  const std::string_view sound = code4.View();
  // Every piece has its length bounded, so the number takes at most 17
  // characters.
  LicenceResult result;
  ShortText<24>& number = result.text;
  number.Append(person.lastName.front());
  number.Append('-');
  number.Append(sound.substr(sound.size() >= 3 ? sound.size() - 3 : 0));  // its last three
  number.Append('-');

  const int16_t first = names_.FirstNameNumber(person.firstName, error);
  if (first < 0) return Refusal(Outcome::DataFileError);
  number.Append(PadThreeDigits(first).View());
  number.Append('-');

  int16_t middle = names_.NextLetterNumber;
  if (!person.middleName.empty()) {
    // The list is read again for the middle name (unless it is read once);
    // it may have gone meanwhile.
    middle = names_.FirstNameNumber(person.middleName, error);
    if (middle < 0) return Refusal(Outcome::DataFileError);
  }
  number.Append(PadThreeDigits(middle).View());
  number.Append('-');

  const std::optional<int16_t> code = MonthDayCodes.Code(person.birth.month, person.birth.day);
  if (!code) return Refusal(Outcome::InvalidDate);
  number.Append(PadThreeDigits(*code).View());
  return result;
}

bool ThreeStateCalculator::Compute(EntryFields& form) {
  const Outcome accepted =
      NameInputOutcome(form, {kThreeStateLastName, kThreeStateFirstName, kThreeStateDate}, kThreeStateResult,
                       kThreeStateBadDate);
  if (accepted != Outcome::Computed) {
    form.SetOutcome(accepted);
    return true;
  }
  // The fields read here are not set before the result is.
  int err = 0;
  const LicenceResult result =
      Number({form.Text(kThreeStateLastName), form.Text(kThreeStateFirstName),
              form.Text(kThreeStateMiddleName), ReadBirthDate(form.Text(kThreeStateDate))},
             err);
  form.SetOutcome(result.outcome);
  switch (result.outcome) {
    case Outcome::Computed:
      break;
    case Outcome::DataFileError:
      ShowNameListError(form, err);
      return false;
    case Outcome::InvalidDate:
      form.Beep();
      form.SetText(kThreeStateResult, MarkerText(Outcome::InvalidDate));
      form.SetFocus(kThreeStateDate);
      return true;
    default:
      form.SetText(kThreeStateResult, MarkerText(Outcome::Incomplete));
      return true;
  }
  AssignShort(number_, result.View());  // kept, so that its room is kept too
  form.SetText(kThreeStateResult, number_);
  return true;
}

}  // namespace zarn
