#include "calculators/BirthDays.h"

#include <array>

namespace zarn {
namespace {

constexpr std::array<int, 12> kDays = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::array<const char*, 12> kNames = {"January",   "February", "March",    "April",
                                                "May",       "June",     "July",     "August",
                                                "September", "October",  "November", "December"};

}  // namespace

int DaysInMonth(int month) {
  if (month < 1 || month > 12) return 0;
  return kDays[static_cast<std::size_t>(month - 1)];
}

const char* MonthName(int month) {
  if (month < 1 || month > 12) return "";
  return kNames[static_cast<std::size_t>(month - 1)];
}

}  // namespace zarn
