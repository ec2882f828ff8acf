#include "calculators/PadThree.h"

namespace zarn {

std::string PadThree(int16_t n) {
  const std::string digits = std::to_string(n);
  if (n < 10) return "00" + digits.substr(digits.size() - 1);
  if (n < 100) return "0" + digits;
  return digits.substr(digits.size() - 3);
}

}  // namespace zarn
