// The dates of the card's barcode (birth, issue, expiry): eight digits,
// MMDDCCYY on the cards of US issuers and CCYYMMDD on Canadian ones. Cards
// of version 01 are seen written either way, and some write separators
// between the parts; the reading here says which order it took and whether
// the other one would have named a day as well.
#pragma once

#include <zarn/scan.h>

#include <string_view>

namespace zarn {

enum class DateOrder {
  MonthFirst,  // MMDDCCYY
  YearFirst,   // CCYYMMDD
};

// "MMDDCCYY", "CCYYMMDD".
const char* DateOrderName(DateOrder order);

// Whether year, month and day name a day of the Gregorian calendar (years 1
// to 9999).
bool IsCalendarDay(int year, int month, int day);

struct CardDateReading {
  CardDate date;  // unknown when neither order names a day
  DateOrder order = DateOrder::MonthFirst;
  bool otherOrder = false;  // read in the order other than the one expected
  bool bothOrders = false;  // each order names a day
  bool separators = false;  // written with separators ("1986-06-06"), left out
};

// Reads a date value. A day of a year from 1800 to 2199 is preferred to any
// other; between two such days, or two others, the expected order wins.
CardDateReading ReadCardDate(std::string_view text, DateOrder expected);

}  // namespace zarn
