#include "validators/SinCheckDigit.h"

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
  const char even[4] = {At(digits, 2), At(digits, 4), At(digits, 6), At(digits, 8)};
  const auto doubled =
      static_cast<int16_t>(2 * ReadEvenGroup(std::string_view(even, sizeof even)));  // at most 19998
  // The digits of the double as it is written out in decimal: five places
  // at most, and a place above the number's own adds 0.
  int16_t total = 0;
  int16_t rest = doubled;
  for (int place = 0; place < 5; ++place) {
    total = static_cast<int16_t>(total + rest % 10);
    rest = static_cast<int16_t>(rest / 10);
  }
  for (std::size_t position : {1, 3, 5, 7}) {
    total = static_cast<int16_t>(total + CheckCharValue(At(digits, position)));
  }
  return total % 10 == 0 ? 0 : static_cast<int16_t>(10 - total % 10);
}

}  // namespace zarn
