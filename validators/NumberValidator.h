// A validator of one number: the number in TEXT2(1) is checked (and may be
// rewritten into its grouped form), and the outcome goes into TEXT2(2). The
// check works on the number alone, so the command line can run it on the
// bytes of a row and know what the compute step leaves in the two fields.
#pragma once

#include <string>

#include "compute/Calculator.h"
#include "validators/CheckOutcome.h"

namespace zarn {

class NumberValidator : public Calculator {
 public:
  static constexpr int kNumberField = 1;
  static constexpr int kResultField = 2;

  // Checks the number, rewriting it in place into the text that the number
  // field shows afterwards. A rewrite only puts dashes among the characters
  // typed, so a number of printable characters stays one.
  virtual CheckOutcome Check(std::string& number) const = 0;

  // The number field's text checked and, rewritten, written back; then the
  // outcome as WriteOutcome writes it. So after a run the number field
  // holds the number Check leaves, the result field OutcomeText, and the
  // bell has sounded when the outcome is Bad.
  bool Compute(EntryFields& form) final;

 private:
  std::string number_;  // the number of the present run, kept for its capacity only
};

}  // namespace zarn
