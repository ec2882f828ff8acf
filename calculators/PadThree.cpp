#include "calculators/PadThree.h"

namespace zarn {

std::string PadThree(int16_t n) { return std::string(PadThreeDigits(n).View()); }

}  // namespace zarn
