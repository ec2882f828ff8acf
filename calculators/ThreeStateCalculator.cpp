#include "calculators/ThreeStateCalculator.h"

#include "base/ErrorText.h"
#include "base/NumericValue.h"
#include "base/ShortCopy.h"
#include "base/ShortText.h"
#include "calculators/NameForm.h"
#include "calculators/PadThree.h"
#include "calculators/SoundexCode.h"
#include "compute/DataFilePath.h"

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

bool ThreeStateCalculator::Compute(EntryFields& form) {
  if (!AcceptNameInput(form, {kThreeStateLastName, kThreeStateFirstName, kThreeStateDate}, kThreeStateResult,
                       kThreeStateBadDate)) {
    return true;
  }
  // The fields read here are not set before the result is.
  const std::string& lastName = form.Text(kThreeStateLastName);
  const SoundCode code4 = SoundexChars(lastName);
  const std::string_view sound = code4.View();
  // The number is put together in place, then set at once: every piece
  // has its length bounded, so it takes at most 17 characters.
  ShortText<24> number;
  if (!lastName.empty()) number.Append(lastName.front());
  number.Append('-');
  number.Append(sound.substr(sound.size() >= 3 ? sound.size() - 3 : 0));  // its last three
  number.Append('-');

  int err = 0;
  const int16_t first = names_.FirstNameNumber(form.Text(kThreeStateFirstName), err);
  if (first < 0) {
    ShowNameListError(form, err);
    return false;
  }
  number.Append(PadThreeDigits(first).View());
  number.Append('-');

  const std::string& middleName = form.Text(kThreeStateMiddleName);
  int16_t middle = names_.NextLetterNumber;
  if (!middleName.empty()) {
    // The list is read again for the middle name (unless it is read once);
    // it may have gone meanwhile.
    middle = names_.FirstNameNumber(middleName, err);
    if (middle < 0) {
      ShowNameListError(form, err);
      return false;
    }
  }
  number.Append(PadThreeDigits(middle).View());
  number.Append('-');

  const std::string_view date = form.Text(kThreeStateDate);
  const int16_t month = NumericValue16(date.substr(0, 2));
  const int16_t day = NumericValue16(date.size() > 3 ? date.substr(3, 2) : std::string_view());
  const std::optional<int16_t> code = MonthDayCodes.Code(month, day);
  if (!code) {
    form.Beep();
    form.SetText(kThreeStateResult, kThreeStateBadDate);
    form.SetFocus(kThreeStateDate);
    return true;
  }
  number.Append(PadThreeDigits(*code).View());
  AssignShort(number_, number.View());  // kept, so that its room is kept too
  form.SetText(kThreeStateResult, number_);
  return true;
}

}  // namespace zarn
