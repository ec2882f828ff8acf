#include "validators/SinCheckDigit.h"

#include <string>

#include "validators/Luhn.h"

namespace zarn {
namespace {

// Character number position (counted from 1), or a blank beyond the end.
char At(std::string_view text, std::size_t position) {
  return position >= 1 && position <= text.size() ? text[position - 1] : ' ';
}

}  // namespace

int16_t ReadEvenGroup(std::string_view group) {
  group = group.substr(0, 4);
  std::size_t i = 0;
  if (i < group.size() && group[i] == '-') ++i;
  int16_t value = 0;  // four digits at most: 9999
  for (; i < group.size() && group[i] >= '0' && group[i] <= '9'; ++i) {
    value = static_cast<int16_t>(value * 10 + (group[i] - '0'));
  }
  return value;
}

int16_t SinExpectedCheckDigit(std::string_view digits) {
  const std::string even = {At(digits, 2), At(digits, 4), At(digits, 6), At(digits, 8)};
  const auto doubled = static_cast<int16_t>(2 * ReadEvenGroup(even));  // at most 19998
  int16_t total = 0;
  for (char c : std::to_string(doubled)) total = static_cast<int16_t>(total + CheckCharValue(c));
  for (std::size_t position : {1, 3, 5, 7}) {
    total = static_cast<int16_t>(total + CheckCharValue(At(digits, position)));
  }
  return total % 10 == 0 ? 0 : static_cast<int16_t>(10 - total % 10);
}

}  // namespace zarn
