// Shortcut keys of menu items: F1, Ctrl+letter, Shift/Ctrl/Alt with F-keys.
#pragma once

#include <string>
#include <string_view>

#include "winsys/platform/Backend.h"

namespace winsys {

struct Shortcut {
  int code = 0;  // 0: no shortcut; keys:: code, or the Ctrl+letter code 1 to 26
  bool ctrl = false;
  bool shift = false;
  bool alt = false;

  bool Empty() const { return code == 0; }
  // Ctrl+H, Ctrl+I, Ctrl+M and Ctrl+[ share their codes with Backspace, Tab,
  // Enter and Esc: they match only a key that carries the ctrl flag. Other
  // Ctrl+letter shortcuts match their code with or without the flag.
  bool Matches(const KeyEvent& key) const;
  friend bool operator==(const Shortcut&, const Shortcut&) = default;
};

// Parses "F1", "Ctrl+M", "Ctrl+F5", "Shift+F2", "Alt+F4", "Del", "Ins"
// (case-insensitive). An unknown text gives an empty shortcut.
Shortcut ParseShortcut(std::string_view text);

}  // namespace winsys
