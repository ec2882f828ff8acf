// The days a month has, for reading a birth date back from a licence number.
#pragma once

#include <string_view>

namespace zarn {

// The days of a month from 1 to 12 (0 for any other): February has 29 unless
// the two-digit year is known and is not a multiple of 4 (no year of either
// century that ends so is a leap year). An empty year leaves February at 29.
int DaysInMonth(int month, std::string_view twoDigitYear = {});

// "January" ... "December"; empty for any other number.
const char* MonthName(int month);

}  // namespace zarn
