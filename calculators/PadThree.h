// The three-digit form of a number, filled with zeros on the left.
#pragma once

#include <array>
#include <cstddef>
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
  // The three digits of 0 to 999, from a table.
  static constexpr auto kDigits = [] {
    std::array<ThreeDigits, 1000> digits{};
    for (int k = 0; k < 1000; ++k) {
      digits[static_cast<std::size_t>(k)] = {{static_cast<char>('0' + k / 100),
                                              static_cast<char>('0' + k / 10 % 10),
                                              static_cast<char>('0' + k % 10)}};
    }
    return digits;
  }();
  if (n < 0) return {{'0', '0', static_cast<char>('0' - n % 10)}};
  return kDigits[static_cast<std::size_t>(n % 1000)];
}

// The same as a string.
std::string PadThree(int16_t n);

}  // namespace zarn
