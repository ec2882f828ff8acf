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
#include "validators/NumberCheck.h"

namespace zarn {

class NumberValidator : public Calculator {
 public:
  static constexpr int kNumberField = 1;
  static constexpr int kResultField = 2;

  // The longest number a check reads where it stands, and the room of the
  // number it leaves (NumberCheck).
  static constexpr std::size_t kMaxCheckedLength = zarn::kMaxCheckedLength;
  static constexpr std::size_t kCheckRoom = zarn::kCheckRoom;

  // The check of one number of at most kMaxCheckedLength characters, read
  // where it stands: the outcome, and the number the check leaves written
  // at `out` (kCheckRoom bytes), its length into `size`. A rewrite only puts
  // dashes among the characters typed, so a number of printable characters
  // stays one.
  virtual Outcome CheckInto(std::string_view number, char* out, std::size_t& size) const = 0;

  // The check of a number of any length (NumberCheck).
  NumberCheck CheckNumber(std::string_view number) const {
    return CheckWith(
        number, [this](std::string_view n, char* out, std::size_t& size) { return CheckInto(n, out, size); });
  }

  // The number field's text checked and, rewritten, written back; then the
  // outcome as WriteOutcome writes it. So after a run the number field
  // holds the number the check leaves, the result field OutcomeText, and the
  // bell has sounded when the outcome is BadNumber.
  bool Compute(EntryFields& form) final;

 private:
  std::string number_;  // the number of the present run, kept for its capacity only
};

}  // namespace zarn
