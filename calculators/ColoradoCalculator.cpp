#include "calculators/ColoradoCalculator.h"

#include <string>

#include "compute/EntryOps.h"
#include "compute/OutcomeMarker.h"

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
  } else {
    // Enter in no field of the screen: nothing is computed or written.
    form.SetOutcome(Outcome::Rejected);
  }
  return true;
}

LicenceResult ColoradoCalculator::IssueYearOf(std::string_view licence) const {
  // Licences of minors: the first character does not tell the year.
  if (!licence.empty() && (licence[0] == 'M' || licence[0] == 'P')) return Refusal(Outcome::Unavailable);
  for (const IssueYear& entry : issueYears_) {
    if (!licence.empty() && licence[0] == entry.letter) {
      LicenceResult result;
      result.text.Append("19" + std::to_string(entry.year));
      return result;
    }
  }
  return Refusal(Outcome::Unknown);
}

LicenceResult ColoradoCalculator::LicenceOfYear(std::string_view year) const {
  // Compared as text, character by character: " 1990" and "" sort before
  // "1981", while "199" lies inside the range without being a year.
  if (year < std::string_view("1981") || year > std::string_view("1994"))
    return Refusal(Outcome::Unavailable);
  for (const IssueYear& entry : issueYears_) {
    if (year == "19" + std::to_string(entry.year)) {
      LicenceResult result;
      result.text.Append(entry.letter);
      result.text.Append("nnnnnn");
      return result;
    }
  }
  return Refusal(Outcome::Unknown);
}

void ColoradoCalculator::LicenceToYear(EntryFields& form) const {
  const LicenceResult result = IssueYearOf(form.Text(kLicenceField));
  form.SetOutcome(result.outcome);
  if (result.outcome != Outcome::Computed) {
    form.Beep();
    form.SetText(kYearField, MarkerText(result.outcome, MarkerLength::Short));
    return;
  }
  form.SetText(kYearField, std::string(result.View()));
}

void ColoradoCalculator::YearToLicence(EntryFields& form) const {
  const LicenceResult result = LicenceOfYear(form.Text(kYearField));
  form.SetOutcome(result.outcome);
  if (result.outcome != Outcome::Computed) {
    form.Beep();
    form.SetText(kLicenceField, MarkerText(result.outcome));
    return;
  }
  form.SetText(kLicenceField, std::string(result.View()));
}

}  // namespace zarn
