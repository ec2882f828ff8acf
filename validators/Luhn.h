// The Luhn mod 10 check over a string of digit characters, as the card
// validator applies it.
#pragma once

#include <cstdint>
#include <string_view>

namespace zarn {

// The value of a character of a digit string: "0" to "9" give 0 to 9; any
// other character (a space or dash that stands among the digits) counts 0.
constexpr int16_t CheckCharValue(char c) {
  return (c >= '0' && c <= '9') ? static_cast<int16_t>(c - '0') : 0;
}

// The sum of the decimal digits of a doubled value 0 to 18 (14 gives 5).
constexpr int16_t DoubledDigitSum(int16_t doubled) {
  return static_cast<int16_t>(doubled / 10 + doubled % 10);
}

// The Luhn total: counted from the right end, every second character starting
// with the second-to-last is doubled and adds the sum of the digits of its
// double; every other character adds its value. The last character, the check
// digit, is never doubled. Any length is accepted.
long long LuhnTotal(std::string_view digits);

// True when the Luhn total is a multiple of 10.
bool LuhnPasses(std::string_view digits);

}  // namespace zarn
