// The check digit of a nine-digit Social Insurance Number.
#pragma once

#include <cstdint>
#include <string_view>

namespace zarn {

// The even group d2 d4 d6 d8 read as one decimal number: a dash that stands
// first is skipped, reading stops at the first character that is not a digit,
// and nothing read gives 0. At most four characters are read.
int16_t ReadEvenGroup(std::string_view group);

// The check digit that the nine characters d1 to d9 call for (only d1 to d8
// are used): the even group read as one number and doubled adds the sum of the
// decimal digits of the double; d1, d3, d5 and d7 add their values (a
// character that is not a digit counts 0); the check digit brings the total up
// to the next multiple of 10 (0 when it already is one). Missing characters
// of a shorter text count as not digits.
int16_t SinExpectedCheckDigit(std::string_view digits);

}  // namespace zarn
