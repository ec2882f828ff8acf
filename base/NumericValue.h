// The numeric value of a text: the number it begins with (leading blanks, an
// optional minus sign, digits), 0 when it begins with no number.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zarn {

// The value as a double; a long digit string gives a large value (never UB).
double NumericValue(std::string_view text);

// The value rounded to a whole number and brought into 16-bit range (values
// beyond it are clamped, where a DOS program would have stopped with Overflow).
int16_t NumericValue16(std::string_view text);

// The decimal form of a number with a leading blank when it is not negative.
std::string NumberText(long long value);

}  // namespace zarn
