// Nevada: the licence number from a Social Security number and a year of
// birth, or both of them from a licence number.
#pragma once

#include <string>

#include "compute/Calculator.h"
#include "compute/FormLayout.h"

namespace zarn {

class NevadaCalculator : public Calculator {
 public:
  // The layout of the form: the SSN, the year of birth and the licence number.
  static const FormLayout& Layout();
  bool Setup(EntryFields& form) override;
  // Enter in the licence field TEXT2(3) decodes; Enter in any other field
  // encodes. The fields are taken as typed (no upper-casing).
  bool Compute(EntryFields& form) override;
  std::string HelpFile() const override { return "NV.HLP"; }

 private:
  void Encode(EntryFields& form) const;
  void Decode(EntryFields& form) const;
};

// The decimal form of a number without the leading blank of a non-negative
// one, as the decoded SSN is cut from it: 469135779 / 2 is "234567889.5", and
// a value below one keeps no zero before its point (".5").
std::string NevadaDecimalForm(double value);

}  // namespace zarn
