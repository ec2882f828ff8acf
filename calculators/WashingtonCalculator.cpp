#include "calculators/WashingtonCalculator.h"

#include <charconv>
#include <string>
#include <string_view>

#include "base/NumericValue.h"
#include "calculators/CheckBirthDate.h"
#include "compute/EntryOps.h"

namespace zarn {
namespace {

constexpr int kLastNameField = 0;
constexpr int kFirstInitialField = 1;
constexpr int kMiddleInitialField = 2;
constexpr int kLicenceField = 4;

// The month codes, January first, and the day codes, day 1 first.
constexpr char kWashingtonMonthCodes[] = "BCDJKLMNOPQR";
constexpr char kDayCodeSource[] = "ABCDEFGHZSJKLMNWPQR0123456789TU";

// Stands in the place of the check character, which cannot be computed.
constexpr char kUnknownCharacter = '\xFE';

// Appends the last two characters of the decimal form (with its leading
// blank when the number is not negative): 42 gives "42", 100 "00", 5 " 5".
void AppendTwoCharacters(std::string& out, long long n) {
  char text[24];
  text[0] = n < 0 ? '-' : ' ';
  const unsigned long long magnitude = n < 0 ? 0 - static_cast<unsigned long long>(n) : n;
  const char* end = std::to_chars(text + 1, text + sizeof text, magnitude).ptr;
  out.append(end - 2, 2);
}

}  // namespace

const FormLayout& WashingtonCalculator::Layout() {
  static const FormLayout kLayout{.rows = {{kLastNameField, "Last Name:", kDesignFieldWidth},
                                           {kFirstInitialField, "First Initial:", 1},
                                           {kMiddleInitialField, "Middle Initial:", 1},
                                           {kDateField, "Date of Birth:", 9},
                                           {kLicenceField, "License Number:", 13}},
                                  .instructionsTop = 12,
                                  .instructionsHeight = 5,
                                  .instructions =
                                      " Enter a Name and DOB (in the format mm/dd/yy) for a (partial)\n"
                                      " Washington DL Number.  Or, enter a DL Number for the driver's\n"
                                      " DOB.  (A '\xFE"
                                      "' in the DL field indicates an unavailable character)"};
  return kLayout;
}

bool WashingtonCalculator::Setup(EntryFields& form) {
  BuildDayCodes();
  ApplyFormLayout(form, Layout());
  form.ShowForm();
  return true;
}

bool WashingtonCalculator::Compute(EntryFields& form) {
  UppercaseFields(form);
  if (form.FocusedField() == kLicenceField) {
    Decode(form);
  } else {
    Encode(form);
  }
  return true;
}

void WashingtonCalculator::BuildDayCodes() {
  for (std::size_t d = 0; d < dayCodes_.size(); ++d) dayCodes_[d] = kDayCodeSource[d];
}

int WashingtonCalculator::DayOfCode(char c) const {
  for (std::size_t d = 0; d < dayCodes_.size(); ++d) {
    if (dayCodes_[d] == c) return static_cast<int>(d) + 1;
  }
  return 0;
}

void WashingtonCalculator::Decode(EntryFields& form) const {
  const std::string entry = form.Text(kLicenceField);
  const std::string last = entry.size() > 5 ? entry.substr(entry.size() - 5) : entry;
  for (int i : {kLastNameField, kFirstInitialField, kMiddleInitialField, kDateField}) form.SetText(i, "");

  // The month is the position of its code in the table; a missing character
  // (an entry of fewer than four characters) is no code.
  const std::string months = kWashingtonMonthCodes;
  const std::size_t month = last.size() >= 4 ? months.find(last[3]) : std::string::npos;
  const int day = last.size() >= 5 ? DayOfCode(last[4]) : 0;
  if (month == std::string::npos || day == 0) {
    form.SetText(kDateField, "INVALID");
    form.Beep();
    return;
  }
  const int year = 100 - NumericValue16(last.substr(0, 2));
  const int monthNumber = static_cast<int>(month) + 1;
  const std::string monthText =
      std::string(1, static_cast<char>('0' + monthNumber / 10)) + static_cast<char>('0' + monthNumber % 10);
  std::string date = monthText + "/";
  AppendTwoCharacters(date, day);
  date += '/';
  AppendTwoCharacters(date, year);
  form.SetText(kDateField, date);
}

void WashingtonCalculator::Encode(EntryFields& form) {
  if (CheckBirthDate(form) == 0) {
    form.SetText(kLicenceField, "INCOMPLETE");
    return;
  }
  // The fields read here are not set before the number is.
  const std::string& name = form.Text(kLastNameField);
  std::string& number = number_;  // kept, so that its room is kept too
  number.assign(name, 0, 5);
  if (name.size() < 5) number.append(5 - name.size(), '*');
  number.append(form.Text(kFirstInitialField), 0, 1);
  number.append(form.Text(kMiddleInitialField), 0, 1);

  // CheckBirthDate has made sure the date has eight characters.
  const std::string_view date = form.Text(kDateField);
  AppendTwoCharacters(number, 100 - NumericValue16(date.substr(date.size() - 2)));

  const std::string_view monthText = date.substr(0, 2);
  for (int m = 1; m <= 12; ++m) {
    const char candidate[2] = {static_cast<char>('0' + m / 10), static_cast<char>('0' + m % 10)};
    if (monthText == std::string_view(candidate, 2)) {
      number += kUnknownCharacter;
      number += kWashingtonMonthCodes[m - 1];
      break;
    }
  }
  const int day = NumericValue16(date.substr(3, 2));
  if (day >= 1 && day <= 31) number += dayCodes_[static_cast<std::size_t>(day - 1)];
  form.SetText(kLicenceField, number);
}

}  // namespace zarn
