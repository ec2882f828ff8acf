#include "validators/Luhn.h"

namespace zarn {

int16_t CheckCharValue(char c) { return (c >= '0' && c <= '9') ? static_cast<int16_t>(c - '0') : 0; }

int16_t DoubledDigitSum(int16_t doubled) { return static_cast<int16_t>(doubled / 10 + doubled % 10); }

long long LuhnTotal(std::string_view digits) {
  long long total = 0;
  // With an odd count the doubled positions are 2, 4, ... n-1 (counting from
  // 1); with an even count 1, 3, ... n-1. Either way: every second character
  // from the right, starting with the second-to-last.
  bool doubled = digits.size() % 2 == 0;  // whether the first character is doubled
  for (char c : digits) {
    const int16_t value = CheckCharValue(c);
    total += doubled ? DoubledDigitSum(static_cast<int16_t>(2 * value)) : value;
    doubled = !doubled;
  }
  return total;
}

bool LuhnPasses(std::string_view digits) { return LuhnTotal(digits) % 10 == 0; }

}  // namespace zarn
