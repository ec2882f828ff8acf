#include "calculators/CheckBirthDate.h"

#include <string>
#include <string_view>

#include "base/NumericValue.h"
#include "calculators/BirthDays.h"

namespace zarn {
namespace {

BirthDateVerdict Reject(EntryFields& form, BirthDateVerdict verdict) {
  form.Beep();
  form.SetFocus(kDateField);
  return verdict;
}

bool IsDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

}  // namespace

BirthDateVerdict CheckBirthDateVerdict(EntryFields& form) {
  const std::string& typed = form.Text(kDateField);
  std::string rewritten;  // six digits, written as mm/dd/yy
  std::string_view t = typed;
  if (typed.size() == 8) {
    // Two digits each for month, day and year, "/" or "-" at characters 3
    // and 6: a separator elsewhere would read other digits as the month
    // or the day (12311999 is not 12/11/99).
    const auto separator = [](char c) { return c == '/' || c == '-'; };
    if (!(IsDigit(typed[0]) && IsDigit(typed[1]) && separator(typed[2]) && IsDigit(typed[3]) &&
          IsDigit(typed[4]) && separator(typed[5]) && IsDigit(typed[6]) && IsDigit(typed[7]))) {
      return Reject(form, BirthDateVerdict::WrongForm);
    }
  } else if (typed.size() == 6) {
    for (char c : typed) {
      if (!IsDigit(c)) return Reject(form, BirthDateVerdict::WrongForm);
    }
    rewritten = typed.substr(0, 2) + "/" + typed.substr(2, 2) + "/" + typed.substr(4, 2);
    form.SetText(kDateField, rewritten);
    t = rewritten;
  } else {
    return Reject(form, BirthDateVerdict::WrongForm);
  }
  const int16_t month = NumericValue16(t.substr(0, 2));
  const int16_t day = NumericValue16(t.substr(3, 2));
  if (month > 12 || day > 31) return Reject(form, BirthDateVerdict::WrongForm);
  if (month < 1 || day < 1 || day > DaysInMonth(month)) return Reject(form, BirthDateVerdict::NoSuchDay);
  return BirthDateVerdict::Accepted;
}

int CheckBirthDate(EntryFields& form) {
  return CheckBirthDateVerdict(form) == BirthDateVerdict::Accepted ? 1 : 0;
}

}  // namespace zarn
