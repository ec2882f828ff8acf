// How a key typed into an entry field TEXT2(i) is treated once the field is
// nearly full: a field of width w takes w - 1 characters by typing.
#pragma once

#include <string>

namespace zarn {

enum class FieldKeyVerdict {
  Pass,           // the text box handles the key as usual
  Discard,        // the field is full: the key is refused (the screen sounds the bell)
  ClearThenPass,  // the whole text is selected: the field is emptied, the key becomes its first character
};

// For keys other than Enter and Esc, which the entry form handles itself.
FieldKeyVerdict FieldKeyRule(const std::string& text, int width, const std::string& selectedText, int key);

}  // namespace zarn
