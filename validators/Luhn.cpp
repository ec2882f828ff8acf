#include "validators/Luhn.h"

#include <array>

namespace zarn {

namespace {

// What a character of value 0 to 9 adds to the total: [0] its value, [1]
// the sum of the digits of its double.
constexpr auto kAddends = [] {
  std::array<std::array<int16_t, 10>, 2> addends{};
  for (int16_t value = 0; value < 10; ++value) {
    addends[0][static_cast<std::size_t>(value)] = value;
    addends[1][static_cast<std::size_t>(value)] = DoubledDigitSum(static_cast<int16_t>(2 * value));
  }
  return addends;
}();

}  // namespace

long long LuhnTotal(std::string_view digits) {
  long long total = 0;
  // With an odd count the doubled positions are 2, 4, ... n-1 (counting from
  // 1); with an even count 1, 3, ... n-1. Either way: every second character
  // from the right, starting with the second-to-last.
  std::size_t doubled = digits.size() % 2 == 0 ? 1 : 0;  // whether the first character is doubled
  for (char c : digits) {
    total += kAddends[doubled][static_cast<std::size_t>(CheckCharValue(c))];
    doubled ^= 1;
  }
  return total;
}

bool LuhnPasses(std::string_view digits) { return LuhnTotal(digits) % 10 == 0; }

}  // namespace zarn
