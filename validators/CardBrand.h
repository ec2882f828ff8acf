// The card brands the card validator knows: brand code, help file, number
// field width, digit groups and first character.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace zarn {

struct CardBrand {
  std::string_view code;      // the entry's data file name, used as the brand code: "AX.DAT"
  const char* helpFile;       // "AX.HLP"
  int16_t fieldWidth;         // width of the number field
  std::array<int, 4> groups;  // digit-group sizes of the grouped form; 0 ends the list
  char firstChar;             // the character the number must begin with; '\0' for none
  bool visa;                  // Visa also takes the 13-digit forms

  // Number of digit groups and of digits.
  constexpr int GroupCount() const {
    int count = 0;
    for (int size : groups) count += size > 0 ? 1 : 0;
    return count;
  }
  constexpr int DigitCount() const {
    int digits = 0;
    for (int size : groups) digits += size;
    return digits;
  }
  // Length of the grouped form (one delimiter between groups) and of the plain form.
  int GroupedLength() const { return DigitCount() + GroupCount() - 1; }
  int PlainLength() const { return DigitCount(); }
};

// Visa's 13-digit layout, groups 4-3-3-3.
inline constexpr std::array<int, 4> kVisaShortGroups = {4, 3, 3, 3};

std::span<const CardBrand> CardBrands();

// The brand whose code equals the text exactly; null when none does.
const CardBrand* FindCardBrand(std::string_view code);

}  // namespace zarn
