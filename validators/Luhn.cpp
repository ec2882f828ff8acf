#include "validators/Luhn.h"

#include <array>
#include <cstdint>

namespace zarn {

namespace {

// What each byte adds to the total as it is and doubled: CheckCharValue of
// the byte, and the digit sum of its double.
struct CharAddends {
  std::array<std::uint8_t, 256> plain{};
  std::array<std::uint8_t, 256> doubled{};
};

constexpr CharAddends kAddends = [] {
  CharAddends addends;
  for (int c = 0; c < 256; ++c) {
    const int16_t value = CheckCharValue(static_cast<char>(c));
    addends.plain[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(value);
    addends.doubled[static_cast<std::size_t>(c)] =
        static_cast<std::uint8_t>(DoubledDigitSum(static_cast<int16_t>(2 * value)));
  }
  return addends;
}();

}  // namespace

long long LuhnTotal(std::string_view digits) {
  // From the right end in pairs: a character that is added as it is (first
  // the check digit), then one that is doubled.
  long long total = 0;
  std::size_t i = digits.size();
  for (; i >= 2; i -= 2) {
    total += kAddends.plain[static_cast<unsigned char>(digits[i - 1])];
    total += kAddends.doubled[static_cast<unsigned char>(digits[i - 2])];
  }
  if (i == 1) total += kAddends.plain[static_cast<unsigned char>(digits[0])];
  return total;
}

bool LuhnPasses(std::string_view digits) { return LuhnTotal(digits) % 10 == 0; }

}  // namespace zarn
