#include "validators/Luhn.h"

#include <array>

namespace zarn {

namespace {

// The sum of the digits of the double of each value 0 to 9.
constexpr auto kDoubledSums = [] {
  std::array<int16_t, 10> sums{};
  for (int16_t value = 0; value < 10; ++value) {
    sums[static_cast<std::size_t>(value)] = DoubledDigitSum(static_cast<int16_t>(2 * value));
  }
  return sums;
}();

}  // namespace

long long LuhnTotal(std::string_view digits) {
  // From the right end in pairs: a character that is added as it is (first
  // the check digit), then one that is doubled.
  long long total = 0;
  std::size_t i = digits.size();
  for (; i >= 2; i -= 2) {
    total += CheckCharValue(digits[i - 1]);
    total += kDoubledSums[static_cast<std::size_t>(CheckCharValue(digits[i - 2]))];
  }
  if (i == 1) total += CheckCharValue(digits[0]);
  return total;
}

bool LuhnPasses(std::string_view digits) { return LuhnTotal(digits) % 10 == 0; }

}  // namespace zarn
