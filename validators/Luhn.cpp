#include "validators/Luhn.h"

namespace zarn {

long long LuhnTotal(std::string_view digits) {
  // From the right end in pairs: a character that is added as it is (first
  // the check digit), then one that is doubled.
  long long total = 0;
  std::size_t i = digits.size();
  for (; i >= 2; i -= 2) {
    total += kLuhnAddends[static_cast<unsigned char>(digits[i - 1])];
    total += kLuhnAddends[256 + static_cast<unsigned char>(digits[i - 2])];
  }
  if (i == 1) total += kLuhnAddends[static_cast<unsigned char>(digits[0])];
  return total;
}

bool LuhnPasses(std::string_view digits) { return LuhnTotal(digits) % 10 == 0; }

}  // namespace zarn
