// What the check of one card or Social Insurance Number gives: the outcome
// and the number as the number field shows it afterwards (typed without
// delimiters, a number is rewritten into its grouped form). Held in place,
// so a check allocates nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "compute/Outcome.h"

namespace zarn {

// The longest number a check reads where it stands (no layout is longer;
// a longer one is bad whatever it holds, and left as typed), and the room
// it writes the number it leaves in.
inline constexpr std::size_t kMaxCheckedLength = 24;
inline constexpr std::size_t kCheckRoom = 32;

struct NumberCheck {
  Outcome outcome = Outcome::BadNumber;  // Passed, Failed, NotRequired or BadNumber
  bool leftAsTyped = false;              // longer than kMaxCheckedLength: chars holds nothing
  std::uint8_t size = 0;
  char chars[kCheckRoom];  // the number the check leaves, size characters

  // The number as the number field shows it after the check of `typed`
  // (the text that was checked).
  std::string_view Number(std::string_view typed) const {
    return leftAsTyped ? typed : std::string_view(chars, size);
  }
};

// A NumberCheck by a check that writes into a room, checkInto(number, out,
// size), for a number of at most kMaxCheckedLength characters.
template <typename CheckIntoFn>
NumberCheck CheckWith(std::string_view number, const CheckIntoFn& checkInto) {
  NumberCheck check;
  if (number.size() > kMaxCheckedLength) {
    check.leftAsTyped = true;
    return check;
  }
  std::size_t size = 0;
  check.outcome = checkInto(number, check.chars, size);
  check.size = static_cast<std::uint8_t>(size);
  return check;
}

}  // namespace zarn
