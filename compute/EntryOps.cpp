#include "compute/EntryOps.h"

#include <string>

namespace zarn {

std::string UpperCase(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

int FocusFirstEmptyField(EntryFields& form) {
  for (int i = 0; i <= 4; ++i) {
    if (form.Text(i).empty()) {
      form.SetFocus(i);
      return i;
    }
  }
  return 5;
}

void UppercaseFields(EntryFields& form) {
  form.UppercaseTexts(0b110111);  // all but the date
}

void SelectActiveText(EntryFields& form) { form.SelectFocusedText(); }

}  // namespace zarn
