#include "calculators/ThreeStateCalculator.h"

#include "app/Globals.h"
#include "base/DosFile.h"
#include "base/ErrorText.h"
#include "base/HelpStack.h"
#include "base/NumericValue.h"
#include "calculators/FirstNameNumber.h"
#include "calculators/NameForm.h"
#include "calculators/PadThree.h"
#include "calculators/SoundexCode.h"

namespace zarn {
namespace {

constexpr int kInstructionsTop = 13;
constexpr int kResultWidth = 18;

void ShowNameListError(EntryFields& form, int err) {
  form.ShowFileError(kNameListFile, ErrorText(err, ResolveDosPath(kNameListFile)));
}

}  // namespace

std::string ThreeStateCalculator::HelpFileFor(const std::string& datFile) {
  return datFile.substr(0, 2) + ".HLP";
}

bool ThreeStateCalculator::Setup(EntryFields& form) {
  SetupNameForm(form, " Enter a Name and Date of Birth (in the format mm/dd/yy) to\n obtain a " +
                          form.SelectedEntry() + " Driver License number.");
  form.SetLabelTop(kInstructionsLabel, kInstructionsTop);
  form.SetWidth(kThreeStateMiddleName, form.Width(kThreeStateFirstName));
  form.SetLabel(kThreeStateMiddleName, "Middle Name:");
  form.SetLabel(kThreeStateResult, "License Number:");
  form.SetWidth(kThreeStateResult, kResultWidth);
  form.SetLabelVisible(5, false);
  form.SetFieldVisible(5, false);

  if (const std::string error = MonthDayCodes.Read(kMonthDayFile); !error.empty()) {
    form.ShowFileError(kMonthDayFile, error);
    return false;
  }
  PushHelp(HelpFileFor(DatFile));
  form.ShowForm();
  return true;
}

bool ThreeStateCalculator::Compute(EntryFields& form) {
  if (!AcceptNameInput(form, {kThreeStateLastName, kThreeStateFirstName, kThreeStateDate}, kThreeStateResult,
                       kThreeStateBadDate)) {
    return true;
  }
  const std::string lastName = form.Text(kThreeStateLastName);
  const std::string sound = SoundexCode(lastName);
  std::string result = lastName.substr(0, 1) + "-" + sound.substr(sound.size() - 3) + "-";

  int err = 0;
  const int16_t first = FirstNameNumber(form.Text(kThreeStateFirstName), err);
  if (first < 0) {
    ShowNameListError(form, err);
    return false;
  }
  result += PadThree(first) + "-";

  const std::string middleName = form.Text(kThreeStateMiddleName);
  int16_t middle = NextLetterNumber;
  if (!middleName.empty()) {
    // The list is read again for the middle name; it may have gone meanwhile.
    middle = FirstNameNumber(middleName, err);
    if (middle < 0) {
      ShowNameListError(form, err);
      return false;
    }
  }
  result += PadThree(middle) + "-";

  const std::string date = form.Text(kThreeStateDate);
  const int16_t month = NumericValue16(date.substr(0, 2));
  const int16_t day = NumericValue16(date.size() > 3 ? date.substr(3, 2) : std::string());
  const std::optional<int16_t> code = MonthDayCodes.Code(month, day);
  if (!code) {
    form.Beep();
    form.SetText(kThreeStateResult, kThreeStateBadDate);
    form.SetFocus(kThreeStateDate);
    return true;
  }
  result += PadThree(*code);
  form.SetText(kThreeStateResult, result);
  return true;
}

}  // namespace zarn
