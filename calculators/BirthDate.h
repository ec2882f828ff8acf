// A date of birth as the licence-number computations take it: month, day and
// the two-digit year, read from a date the entry form has accepted.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/NumericValue.h"
#include "base/TextSlice.h"

namespace zarn {

struct BirthDate {
  int16_t month = 0;  // 1 to 12
  int16_t day = 0;    // 1 to 31
  int16_t year = 0;   // the last two digits of the year, 0 to 99
};

// The date of a text in the form mm/dd/yy (any separators), as the date
// field holds it once accepted; a piece that is not two digits reads as its
// numeric value.
inline BirthDate ReadBirthDate(std::string_view accepted) {
  return {NumericValue16(MidView(accepted, 1, 2)), NumericValue16(MidView(accepted, 4, 2)),
          NumericValue16(MidView(accepted, 7, 2))};
}

// Whether the date names a day: a month of 1 to 12, a day that the month has
// (29 February in any year, since two digits do not tell a leap year), and a
// year of 0 to 99.
inline bool NamesADay(const BirthDate& date) {
  constexpr int16_t kDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= kDays[date.month - 1] &&
         date.year >= 0 && date.year <= 99;
}

// The two digits of a number of 0 to 99 ("07").
struct TwoDigits {
  char digits[2];
  std::string_view View() const { return {digits, 2}; }
};
TwoDigits TwoDigitsOf(int16_t n);

}  // namespace zarn
