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

class NumberValidator : public Calculator {
 public:
  static constexpr int kNumberField = 1;
  static constexpr int kResultField = 2;

  // The longest number CheckInto reads: no layout is longer, and a longer
  // number is bad whatever it holds, and left as it is.
  static constexpr std::size_t kMaxCheckedLength = 24;
  // The room CheckInto writes in.
  static constexpr std::size_t kCheckRoom = 32;

  // Checks a number of at most kMaxCheckedLength characters where it
  // stands, and writes at `out` (kCheckRoom bytes) the text that the number
  // field shows afterwards, its length into `size`. A rewrite only puts
  // dashes among the characters typed, so a number of printable characters
  // stays one.
  virtual CheckOutcome CheckInto(std::string_view number, char* out, std::size_t& size) const = 0;

  // CheckInto on a number of any length, rewriting it in place.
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
