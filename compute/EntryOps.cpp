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
  const int empty = form.FirstEmptyField(4);
  if (empty <= 4) form.SetFocus(empty);
  return empty;
}

void UppercaseFields(EntryFields& form) {
  form.UppercaseTexts(0b110111);  // all but the date
}

void SelectActiveText(EntryFields& form) { form.SelectFocusedText(); }

}  // namespace zarn
