#include "calculators/BirthDate.h"

namespace zarn {

TwoDigits TwoDigitsOf(int16_t n) {
  const int v = n < 0 ? 0 : n % 100;
  return {{static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)}};
}

}  // namespace zarn
