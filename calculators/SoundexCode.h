// The four-character sound code of a last name.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zarn {

// The first character is kept as it is; the second letter is always coded (the
// last digit starts at none); H, W, blanks and every other character without a
// digit separate like vowels; of a run of equal characters only the last counts.
std::string SoundexCode(const std::string& name);

// The same four characters, without a string.
struct SoundCode {
  std::array<char, 4> chars;
  std::string_view View() const { return {chars.data(), chars.size()}; }
};
SoundCode SoundexChars(std::string_view name);

}  // namespace zarn
