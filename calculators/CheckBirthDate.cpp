#include "calculators/CheckBirthDate.h"

#include "base/NumericValue.h"

namespace zarn {
namespace {

int Reject(EntryFields& form) {
  form.Beep();
  form.SetFocus(kDateField);
  return 0;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int CheckBirthDate(EntryFields& form) {
  std::string t = form.Text(kDateField);
  if (t.size() == 8) {
    for (char c : t) {
      if (!IsDigit(c) && c != '/' && c != '-') return Reject(form);
    }
  } else if (t.size() == 6) {
    for (char c : t) {
      if (!IsDigit(c)) return Reject(form);
    }
    t = t.substr(0, 2) + "/" + t.substr(2, 2) + "/" + t.substr(4, 2);
    form.SetText(kDateField, t);
  } else {
    return Reject(form);
  }
  const int16_t month = NumericValue16(t.substr(0, 2));
  const int16_t day = NumericValue16(t.substr(3, 2));
  if (month > 12 || day > 31) return Reject(form);
  return 1;
}

}  // namespace zarn
