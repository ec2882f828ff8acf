#include "compute/EntryOps.h"

#include <string>

#include "base/ByteScan.h"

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
  for (int i : {0, 1, 2, 4, 5}) {
    // A text without a small letter would be set to itself, which changes
    // nothing on either form.
    const std::string& text = form.Text(i);
    if (!bytescan::NoneInRange<'a', 'z'>(text)) form.SetText(i, UpperCase(text));
  }
}

void SelectActiveText(EntryFields& form) { form.SelectFocusedText(); }

}  // namespace zarn
