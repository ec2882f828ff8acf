// The Luhn mod 10 check over a string of digit characters, as the card
// validator applies it.
#pragma once

#include <array>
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

// What each byte adds to the Luhn total: entry c its CheckCharValue, entry
// 256 + c the digit sum of its double.
inline constexpr std::array<std::uint8_t, 512> kLuhnAddends = [] {
  std::array<std::uint8_t, 512> addends{};
  for (int c = 0; c < 256; ++c) {
    const int16_t value = CheckCharValue(static_cast<char>(c));
    addends[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(value);
    addends[static_cast<std::size_t>(256 + c)] =
        static_cast<std::uint8_t>(DoubledDigitSum(static_cast<int16_t>(2 * value)));
  }
  return addends;
}();

// The Luhn total: counted from the right end, every second character starting
// with the second-to-last is doubled and adds the sum of the digits of its
// double; every other character adds its value. The last character, the check
// digit, is never doubled. Any length is accepted.
long long LuhnTotal(std::string_view digits);

// True when the Luhn total is a multiple of 10.
bool LuhnPasses(std::string_view digits);

}  // namespace zarn
