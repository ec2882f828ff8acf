// Nevada: the licence number from a Social Security number and a year of
// birth, or both of them from a licence number.
#pragma once

#include <string>
#include <string_view>

#include "compute/Calculator.h"
#include "compute/FormLayout.h"
#include "compute/Outcome.h"

namespace zarn {

// A licence number from a Social Security number and a year of birth. Nine
// characters of SSN are first written as ddd-dd-dddd, and a two-character
// year as 19yy; the texts as the fields show them afterwards are given
// whatever the outcome. Computed with the licence number; InvalidSsn for an
// SSN that is not nine digits in that layout or whose area is not issued;
// InvalidYear for a year that is not two or four digits.
struct NevadaLicence {
  Outcome outcome = Outcome::Computed;
  std::string ssn;
  std::string year;
  std::string licence;  // empty unless Computed
};
NevadaLicence NevadaLicenceOf(std::string_view ssn, std::string_view year);

// The SSN ("234-56-7890") and the year of birth ("1955") a licence number
// tells: Computed; Rejected for an empty licence number; BadLicence for one
// that no SSN and year give (not twelve digits beginning with 26 to 40).
struct NevadaBirth {
  Outcome outcome = Outcome::Computed;
  std::string ssn;
  std::string year;
};
NevadaBirth NevadaBirthOf(std::string_view licence);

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
