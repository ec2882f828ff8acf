#include "winsys/core/Shortcut.h"

#include <cctype>
#include <string>

namespace winsys {

namespace {

std::string Lower(std::string_view text) {
  std::string s;
  for (char c : text) s += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Ctrl+letter codes that are also Backspace, Tab, Enter and Esc.
bool SharedControlCode(int code) { return code == 8 || code == 9 || code == 13 || code == 27; }

}  // namespace

bool Shortcut::Matches(const KeyEvent& key) const {
  if (code == 0 || key.code != code) return false;
  if (code >= 1 && code <= 31) {
    // A Ctrl+letter shortcut.
    if (SharedControlCode(code) && !key.ctrl) return false;
    return !key.alt;
  }
  return key.ctrl == ctrl && key.shift == shift && key.alt == alt;
}

Shortcut ParseShortcut(std::string_view text) {
  Shortcut s;
  std::string rest = Lower(text);
  while (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
  while (!rest.empty() && rest.back() == ' ') rest.pop_back();
  for (;;) {
    if (rest.rfind("ctrl+", 0) == 0) {
      s.ctrl = true;
      rest.erase(0, 5);
    } else if (rest.rfind("shift+", 0) == 0) {
      s.shift = true;
      rest.erase(0, 6);
    } else if (rest.rfind("alt+", 0) == 0) {
      s.alt = true;
      rest.erase(0, 4);
    } else {
      break;
    }
  }
  if (rest.size() == 1 && rest[0] >= 'a' && rest[0] <= 'z' && s.ctrl && !s.shift && !s.alt) {
    s.code = keys::Ctrl(static_cast<char>(std::toupper(static_cast<unsigned char>(rest[0]))));
    return s;
  }
  if (rest.size() >= 2 && rest[0] == 'f') {
    int n = 0;
    for (std::size_t i = 1; i < rest.size(); ++i) {
      if (!std::isdigit(static_cast<unsigned char>(rest[i]))) return Shortcut{};
      n = n * 10 + (rest[i] - '0');
      if (n > 12) return Shortcut{};
    }
    if (n < 1) return Shortcut{};
    s.code = keys::F1 + n - 1;
    return s;
  }
  if (rest == "del" || rest == "delete") {
    s.code = keys::Delete;
    return s;
  }
  if (rest == "ins" || rest == "insert") {
    s.code = keys::Insert;
    return s;
  }
  return Shortcut{};
}

}  // namespace winsys
