// Whether four characters can be the sound code of a last name.
#pragma once

#include <string>
#include <string_view>

#include "calculators/DecodedLicence.h"

namespace zarn {

// Empty when the code is what SoundexCode gives some name beginning with a
// letter: a letter, then three digits 0 to 6, no digit other than 0 after a 0
// (the code is filled up with zeros only at its end). Otherwise the reason.
std::string SoundexCodeFault(std::string_view code);

// The first four positions of a number as its last-name code: into
// decoded.lastNameCode, or, when they cannot be a sound code, the reason
// into decoded.reason and false.
bool ReadLastNameCode(std::string_view positions, DecodedLicence& decoded);

}  // namespace zarn
