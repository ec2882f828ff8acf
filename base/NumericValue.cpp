#include "base/NumericValue.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace zarn {

double NumericValue(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && text[i] == '-') {
    negative = true;
    ++i;
  }
  double value = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    value = value * 10 + (text[i] - '0');
    ++i;
  }
  return negative ? -value : value;
}

int16_t NumericValue16Scan(std::string_view text) {
  // The common case, a short number: its digits added up as a whole number,
  // which gives the value the double would hold (every step below 2^53 is
  // exact) without the double.
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  const bool negative = i < text.size() && text[i] == '-';
  if (negative) ++i;
  long long whole = 0;
  std::size_t digits = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < 15; ++i, ++digits) {
    whole = whole * 10 + (text[i] - '0');
  }
  if (i == text.size() || text[i] < '0' || text[i] > '9') {
    if (negative) whole = -whole;
    return static_cast<int16_t>(std::clamp<long long>(whole, INT16_MIN, INT16_MAX));
  }
  const double v = std::nearbyint(NumericValue(text));
  if (v > INT16_MAX) return INT16_MAX;
  if (v < INT16_MIN) return INT16_MIN;
  return static_cast<int16_t>(v);
}

std::string NumberText(long long value) {
  return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

}  // namespace zarn
