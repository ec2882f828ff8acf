#include "calculators/SoundexCode.h"

#include <array>

namespace zarn {
namespace {

constexpr char SoundDigit(char c) {
  switch (c) {
    case 'B':
    case 'F':
    case 'P':
    case 'V':
      return '1';
    case 'C':
    case 'G':
    case 'J':
    case 'K':
    case 'Q':
    case 'S':
    case 'X':
    case 'Z':
      return '2';
    case 'D':
    case 'T':
      return '3';
    case 'L':
      return '4';
    case 'M':
    case 'N':
      return '5';
    case 'R':
      return '6';
    default:
      return '0';
  }
}

}  // namespace

std::string SoundexCode(const std::string& name) { return std::string(SoundexChars(name).View()); }

SoundCode SoundexChars(std::string_view name) {
  // The sound digit of every byte, from a table, into a code of four
  // characters that starts as zeros.
  static constexpr auto kDigits = [] {
    std::array<char, 256> digits{};
    for (int c = 0; c < 256; ++c) digits[static_cast<std::size_t>(c)] = SoundDigit(static_cast<char>(c));
    return digits;
  }();
  SoundCode sound = {{'0', '0', '0', '0'}};
  std::array<char, 4>& code = sound.chars;
  const std::size_t size = name.size();
  if (size == 0) return sound;
  code[0] = name[0];
  std::size_t length = 1;
  char lastDigit = '0';
  for (std::size_t i = 1; i < size; ++i) {
    const char c = name[i];
    if (i + 1 < size && name[i + 1] == c) continue;
    const char digit = kDigits[static_cast<unsigned char>(c)];
    if (digit == lastDigit) continue;  // also a second separator
    lastDigit = digit;
    if (digit == '0') continue;
    code[length++] = digit;
    if (length == 4) break;
  }
  return sound;
}

}  // namespace zarn
