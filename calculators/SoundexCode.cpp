#include "calculators/SoundexCode.h"

namespace zarn {
namespace {

char SoundDigit(char c) {
  switch (c) {
    case 'B': case 'F': case 'P': case 'V':
      return '1';
    case 'C': case 'G': case 'J': case 'K': case 'Q': case 'S': case 'X': case 'Z':
      return '2';
    case 'D': case 'T':
      return '3';
    case 'L':
      return '4';
    case 'M': case 'N':
      return '5';
    case 'R':
      return '6';
    default:
      return '0';
  }
}

}  // namespace

std::string SoundexCode(const std::string& name) {
  std::string code = name.substr(0, 1);
  char lastDigit = '0';
  for (std::size_t i = 1; i < name.size(); ++i) {
    if (code.size() >= 4) break;
    if (i + 1 < name.size() && name[i] == name[i + 1]) continue;
    const char digit = SoundDigit(name[i]);
    if (digit == '0') {
      lastDigit = '0';
    } else if (digit != lastDigit) {
      code += digit;
      lastDigit = digit;
    }
  }
  code.resize(4, '0');
  return code;
}

}  // namespace zarn
