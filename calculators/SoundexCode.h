// The four-character sound code of a last name.
#pragma once

#include <string>

namespace zarn {

// The first character is kept as it is; the second letter is always coded (the
// last digit starts at none); H, W, blanks and every other character without a
// digit separate like vowels; of a run of equal characters only the last counts.
std::string SoundexCode(const std::string& name);

}  // namespace zarn
