// The three-digit form of a number, filled with zeros on the left.
#pragma once

#include <cstdint>
#include <string>

namespace zarn {

// 0 to 9 give "000" to "009", 10 to 99 "010" to "099", larger numbers their
// last three digits; a negative number gives "00" and its last digit.
std::string PadThree(int16_t n);

}  // namespace zarn
