// Colorado: the year of issue from the first character of a licence number,
// or the first character of the numbers issued in a year.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "calculators/LicenceResult.h"
#include "compute/Calculator.h"
#include "compute/FormLayout.h"

namespace zarn {

class ColoradoCalculator : public Calculator {
 public:
  ColoradoCalculator() { BuildIssueYears(); }
  // The layout of the form: the licence number and the year of issue.
  static const FormLayout& Layout();
  bool Setup(EntryFields& form) override;
  // Enter in the licence field TEXT2(1) gives the year, Enter in the year
  // field TEXT2(2) the first character; any other field computes nothing.
  bool Compute(EntryFields& form) override;
  std::string HelpFile() const override { return "CO.HLP"; }

  // The year of issue a licence number tells by its first character
  // ("1985"): Computed; Unavailable for a minor's licence (M or P); Unknown
  // for any other character, or none.
  LicenceResult IssueYearOf(std::string_view licence) const;
  // The licence number's first character for a year of issue, the other
  // characters shown as n ("Dnnnnnn"): Computed; Unavailable for a text
  // that sorts before "1981" or after "1994"; Unknown for one between them
  // that is no year ("199").
  LicenceResult LicenceOfYear(std::string_view year) const;

 private:
  struct IssueYear {
    char letter;
    int16_t year;  // last two digits of the year of issue
  };
  void BuildIssueYears();
  void LicenceToYear(EntryFields& form) const;
  void YearToLicence(EntryFields& form) const;

  // Built at every start, searched in order.
  std::array<IssueYear, 14> issueYears_{};
};

}  // namespace zarn
