// The New Hampshire licence number, cut from the input texts: month of birth,
// first and last letters of the last name, first letter of the first name,
// year and day of birth, and a tie-break character shown as a square.
#pragma once

#include <string>

#include "calculators/LicenceResult.h"
#include "calculators/Person.h"
#include "compute/Calculator.h"
#include "compute/FormLayout.h"

namespace zarn {

// The ten characters of the number from the last name, the first name and an
// accepted "mm/dd/yy" date text.
std::string NewHampshireNumber(const std::string& lastName, const std::string& firstName,
                               const std::string& date);

// The licence number of a person (the middle name and the sex play no part):
// the last name, the first name and a date that names a day are required.
// Computed with the number, or Incomplete, or InvalidDate.
LicenceResult NewHampshireLicence(const Person& person);

class NewHampshireCalculator : public Calculator {
 public:
  // The layout of the form: its own name and date rows, from row 1 down.
  static const FormLayout& Layout();
  bool Setup(EntryFields& form) override;
  bool Compute(EntryFields& form) override;
  std::string HelpFile() const override { return "NH.HLP"; }
};

}  // namespace zarn
