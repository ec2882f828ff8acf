#include "calculators/PadThree.h"

#include <charconv>

namespace zarn {

std::string PadThree(int16_t n) {
  // The decimal form, a minus sign first for a negative number.
  char digits[8];
  const char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  if (n < 10) return {'0', '0', end[-1]};
  if (n < 100) return {'0', digits[0], digits[1]};
  return std::string(end - 3, 3);
}

}  // namespace zarn
