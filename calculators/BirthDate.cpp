#include "calculators/BirthDate.h"

#include "base/NumericValue.h"
#include "base/TextSlice.h"

namespace zarn {

BirthDate ReadBirthDate(std::string_view accepted) {
  return {NumericValue16(MidView(accepted, 1, 2)), NumericValue16(MidView(accepted, 4, 2)),
          NumericValue16(MidView(accepted, 7, 2))};
}

bool NamesADay(const BirthDate& date) {
  static constexpr int16_t kDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= kDays[date.month - 1] &&
         date.year >= 0 && date.year <= 99;
}

TwoDigits TwoDigitsOf(int16_t n) {
  const int v = n < 0 ? 0 : n % 100;
  return {{static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)}};
}

}  // namespace zarn
