#include "calculators/ColoradoCalculator.h"

#include <string>

#include "compute/EntryOps.h"

namespace zarn {
namespace {

constexpr int kLicenceField = 1;
constexpr int kYearField = 2;

// The first characters of the years 1981 to 1994: I is skipped, and after L
// the sequence jumps to R, U and Y.
constexpr char kIssueLetters[] = "ABCDEFGHJKLRUY";

}  // namespace

const FormLayout& ColoradoCalculator::Layout() {
  static const FormLayout kLayout{
      .rows = {{kLicenceField, "License Number:", 8}, {kYearField, "Year of Issue:", 5}},
      .instructionsTop = 11,
      .instructionsHeight = 6,
      .instructions =
          " Enter a Colorado Driver's License number to obtain the year of\n"
          " issue.  Or, enter a year to obtain the first character of the\n"
          " license number.  NOTE: The conversion is not possible on\n"
          " licenses issued to minors. (first character 'M' or 'P')"};
  return kLayout;
}

bool ColoradoCalculator::Setup(EntryFields& form) {
  BuildIssueYears();
  ApplyFormLayout(form, Layout());
  form.ShowForm();
  return true;
}

void ColoradoCalculator::BuildIssueYears() {
  for (std::size_t i = 0; i < issueYears_.size(); ++i) {
    issueYears_[i] = {kIssueLetters[i], static_cast<int16_t>(81 + i)};
  }
}

bool ColoradoCalculator::Compute(EntryFields& form) {
  UppercaseFields(form);
  const int focus = form.FocusedField();
  if (focus == kLicenceField) {
    LicenceToYear(form);
  } else if (focus == kYearField) {
    YearToLicence(form);
  }
  return true;
}

void ColoradoCalculator::LicenceToYear(EntryFields& form) const {
  const std::string licence = form.Text(kLicenceField);
  if (!licence.empty() && (licence[0] == 'M' || licence[0] == 'P')) {
    // Licences of minors: the first character does not tell the year.
    form.Beep();
    form.SetText(kYearField, "UNAV");
    return;
  }
  for (const IssueYear& entry : issueYears_) {
    if (!licence.empty() && licence[0] == entry.letter) {
      form.SetText(kYearField, "19" + std::to_string(entry.year));
      return;
    }
  }
  form.Beep();
  form.SetText(kYearField, "UNK");
}

void ColoradoCalculator::YearToLicence(EntryFields& form) const {
  // Compared as text, character by character: " 1990" and "" sort before
  // "1981", while "199" lies inside the range without being a year.
  const std::string year = form.Text(kYearField);
  if (year < std::string("1981") || year > std::string("1994")) {
    form.Beep();
    form.SetText(kLicenceField, "UNAVAIL");
    return;
  }
  for (const IssueYear& entry : issueYears_) {
    if (year == "19" + std::to_string(entry.year)) {
      form.SetText(kLicenceField, std::string(1, entry.letter) + "nnnnnn");
      return;
    }
  }
  form.Beep();
  form.SetText(kLicenceField, "UNKNOWN");
}

}  // namespace zarn
