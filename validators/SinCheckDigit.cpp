#include "validators/SinCheckDigit.h"

#include <array>
#include <cstdint>

#include "validators/Luhn.h"

namespace zarn {
namespace {

// Character number position (counted from 1), or a blank beyond the end.
char At(std::string_view text, std::size_t position) {
  return position >= 1 && position <= text.size() ? text[position - 1] : ' ';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The even group of four characters read as ReadEvenGroup reads it.
int16_t EvenGroupValue(char d2, char d4, char d6, char d8) {
  if (IsDigit(d2) && IsDigit(d4) && IsDigit(d6) && IsDigit(d8)) {
    return static_cast<int16_t>(((d2 - '0') * 10 + (d4 - '0')) * 100 + (d6 - '0') * 10 + (d8 - '0'));
  }
  const char group[4] = {d2, d4, d6, d8};
  std::size_t i = group[0] == '-' ? 1 : 0;
  int value = 0;  // four digits at most: 9999
  for (; i < 4 && IsDigit(group[i]); ++i) value = value * 10 + (group[i] - '0');
  return static_cast<int16_t>(value);
}

// The sums of the decimal digits of 0 to 99.
constexpr auto kDigitSums = [] {
  std::array<std::uint8_t, 100> sums{};
  for (int n = 0; n < 100; ++n)
    sums[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(n / 10 + n % 10);
  return sums;
}();

// The sum of the decimal digits of a number from 0 to 999999.
int DigitSum(int n) {
  return kDigitSums[static_cast<std::size_t>(n % 100)] + kDigitSums[static_cast<std::size_t>(n / 100 % 100)] +
         kDigitSums[static_cast<std::size_t>(n / 10000)];
}

}  // namespace

int16_t ReadEvenGroup(std::string_view group) {
  return EvenGroupValue(At(group, 1), At(group, 2), At(group, 3), At(group, 4));
}

int16_t SinExpectedCheckDigit(std::string_view digits) {
  // The characters d1 to d8, a blank for each that the text lacks. Read one
  // by one: the text has often just been written that way, and a wider
  // read of bytes written one by one waits for them.
  const auto d = [&digits](std::size_t position) {
    return digits.size() >= 8 ? digits[position - 1] : At(digits, position);
  };
  if (digits.size() >= 8) {
    // Eight digits, the common case. Doubling the even group carries at
    // exactly the digits of 5 or more, and each carry takes 9 off the sum
    // of the digits: the total is that of d1 to d8 with each even digit's
    // double counted by the sum of its digits.
    unsigned total = 0;
    unsigned notDigits = 0;
#pragma GCC unroll 4
    for (std::size_t i = 0; i < 8; i += 2) {
      const auto odd = static_cast<unsigned char>(digits[i]);
      const auto even = static_cast<unsigned char>(digits[i + 1]);
      notDigits |= (static_cast<unsigned>(odd - '0') > 9) | (static_cast<unsigned>(even - '0') > 9);
      total += kLuhnAddends[odd] + kLuhnAddends[256 + even];
    }
    if (notDigits == 0) return total % 10 == 0 ? 0 : static_cast<int16_t>(10 - total % 10);
  }
  // The double of the even group, at most 19998: the sum of the digits it
  // is written with (a place above its own would add 0).
  int total = DigitSum(2 * EvenGroupValue(d(2), d(4), d(6), d(8)));
  total += CheckCharValue(d(1)) + CheckCharValue(d(3)) + CheckCharValue(d(5)) + CheckCharValue(d(7));
  return total % 10 == 0 ? 0 : static_cast<int16_t>(10 - total % 10);
}

}  // namespace zarn
