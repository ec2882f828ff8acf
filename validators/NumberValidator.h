// A validator of one number: the number in TEXT2(1) is checked (and may be
// rewritten into its grouped form), and the outcome goes into TEXT2(2). The
// check works on the number alone, so the command line can run it on the
// bytes of a row and know what the compute step leaves in the two fields.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "compute/Calculator.h"
#include "validators/CheckOutcome.h"

namespace zarn {

// The limits of a check that reads a number where it stands and writes the
// number it leaves elsewhere (NumberValidator::CheckInto).
inline constexpr std::size_t kMaxCheckedLength = 24;  // no layout is longer
inline constexpr std::size_t kCheckRoom = 32;         // what it writes in

// Runs such a check, checkInto(number, out, size), on a number in place. A
// number longer than kMaxCheckedLength is bad whatever it holds, and left
// as it is.
template <typename CheckIntoFn>
CheckOutcome CheckInPlace(std::string& number, const CheckIntoFn& checkInto) {
  if (number.size() > kMaxCheckedLength) return CheckOutcome::Bad;
  char out[kCheckRoom];
  std::size_t size = 0;
  const CheckOutcome outcome = checkInto(std::string_view(number), out, size);
  if (std::string_view(out, size) != number) number.assign(out, size);
  return outcome;
}

class NumberValidator : public Calculator {
 public:
  static constexpr int kNumberField = 1;
  static constexpr int kResultField = 2;

  // The longest number CheckInto reads, and the room it writes in.
  static constexpr std::size_t kMaxCheckedLength = zarn::kMaxCheckedLength;
  static constexpr std::size_t kCheckRoom = zarn::kCheckRoom;

  // Checks a number of at most kMaxCheckedLength characters where it
  // stands, and writes at `out` (kCheckRoom bytes) the text that the number
  // field shows afterwards, its length into `size`. A rewrite only puts
  // dashes among the characters typed, so a number of printable characters
  // stays one.
  virtual CheckOutcome CheckInto(std::string_view number, char* out, std::size_t& size) const = 0;

  // CheckInto on a number of any length, rewriting it in place (CheckInPlace).
  CheckOutcome Check(std::string& number) const;

  // The number field's text checked and, rewritten, written back; then the
  // outcome as WriteOutcome writes it. So after a run the number field
  // holds the number Check leaves, the result field OutcomeText, and the
  // bell has sounded when the outcome is Bad.
  bool Compute(EntryFields& form) final;

 private:
  std::string number_;  // the number of the present run, kept for its capacity only
};

}  // namespace zarn
