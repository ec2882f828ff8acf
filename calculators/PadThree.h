// The three-digit form of a number, filled with zeros on the left.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zarn {

// The three characters of PadThree, without a string.
struct ThreeDigits {
  std::array<char, 3> digits;
  std::string_view View() const { return {digits.data(), digits.size()}; }
};

// 0 to 9 give "000" to "009", 10 to 99 "010" to "099", larger numbers their
// last three digits; a negative number gives "00" and its last digit.
inline ThreeDigits PadThreeDigits(int16_t n) {
  const auto digit = [](int d) { return static_cast<char>('0' + d); };
  if (n < 0) return {{'0', '0', digit(-(n % 10))}};
  return {{digit(n / 100 % 10), digit(n / 10 % 10), digit(n % 10)}};
}

// The same as a string.
std::string PadThree(int16_t n);

}  // namespace zarn
