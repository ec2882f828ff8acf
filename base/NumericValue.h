// The numeric value of a text: the number it begins with (leading blanks, an
// optional minus sign, digits), 0 when it begins with no number.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zarn {

// The value as a double; a long digit string gives a large value (never UB).
double NumericValue(std::string_view text);

// NumericValue16 of any text, read a character at a time.
int16_t NumericValue16Scan(std::string_view text);

// The value rounded to a whole number and brought into 16-bit range (values
// beyond it are clamped, where a DOS program would have stopped with Overflow).
// Two digits, the commonest text by far (a month, a day, a year), are read at
// once; every other text goes to NumericValue16Scan.
inline int16_t NumericValue16(std::string_view text) {
  if (text.size() == 2) {
    const unsigned tens = static_cast<unsigned char>(text[0]) - unsigned{'0'};
    const unsigned ones = static_cast<unsigned char>(text[1]) - unsigned{'0'};
    if (tens < 10 && ones < 10) return static_cast<int16_t>(tens * 10 + ones);
  }
  return NumericValue16Scan(text);
}

// The decimal form of a number with a leading blank when it is not negative.
std::string NumberText(long long value);

}  // namespace zarn
