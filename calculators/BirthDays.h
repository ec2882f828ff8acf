// The days a month has: the one date rule of every screen that takes a date
// of birth and of every decoder that reads one back.
#pragma once

namespace zarn {

// The days of a month from 1 to 12 (0 for any other). February has its 29th
// in every year: a two-digit year does not tell whether its century's year
// was a leap year, so the screens take 02/29 with any year, and a number
// they computed from it reads back.
int DaysInMonth(int month);

// "January" ... "December"; empty for any other number.
const char* MonthName(int month);

}  // namespace zarn
