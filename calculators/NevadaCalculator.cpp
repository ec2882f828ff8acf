#include "calculators/NevadaCalculator.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "base/NumericValue.h"
#include "compute/OutcomeMarker.h"

namespace zarn {
namespace {

constexpr int kSsnField = 1;
constexpr int kYearField = 2;
constexpr int kLicenceField = 3;

// The licence number: two digits, the eight-digit middle part, two year digits.
constexpr std::size_t kLicenceLength = 12;
// The first two digits of every number the encoding gives: 26 plus the
// digits of twice the SSN before its last eight, and the highest area
// accepted (728) gives 14 there.
constexpr int16_t kLowestLead = 26;
constexpr int16_t kHighestLead = 40;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(const std::string& text) {
  for (char c : text) {
    if (!IsDigit(c)) return false;
  }
  return true;
}

// Sounds the bell, writes the marker and moves the focus to the field at fault.
void Refuse(EntryFields& form, int markerField, const std::string& marker, int focusField) {
  form.Beep();
  form.SetText(markerField, marker);
  form.SetFocus(focusField);
}

// A number written as eight characters with leading zeros (a negative one
// keeps its minus sign in front of the zeros).
std::string EightDigits(long long n) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%08lld", n);
  return buf;
}

}  // namespace

std::string NevadaDecimalForm(double value) {
  // Every value here is a whole number or half of one, so one decimal is exact.
  if (value == 0) value = 0;  // no "-0"
  char buf[512];
  std::snprintf(buf, sizeof buf, "%.1f", value);
  std::string text = buf;
  if (text.size() >= 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
  if (text.compare(0, 2, "0.") == 0) text.erase(0, 1);
  if (text.compare(0, 3, "-0.") == 0) text.erase(1, 1);
  return text;
}

const FormLayout& NevadaCalculator::Layout() {
  static const FormLayout kLayout{.rows = {{kSsnField, "Social Security Number:", 12},
                                           {kYearField, "Year of Birth:", 5},
                                           {kLicenceField, "License Number:", 13}},
                                  .instructionsTop = 12,
                                  .instructionsHeight = 4,
                                  .instructions =
                                      " Enter an SSN and Year of Birth for a Nevada DL number.\n"
                                      " Or, enter a DL number for an SSN and Year of Birth."};
  return kLayout;
}

bool NevadaCalculator::Setup(EntryFields& form) {
  ApplyFormLayout(form, Layout());
  form.ShowForm();
  return true;
}

bool NevadaCalculator::Compute(EntryFields& form) {
  if (form.FocusedField() == kLicenceField) {
    Decode(form);
  } else {
    Encode(form);
  }
  return true;
}

NevadaLicence NevadaLicenceOf(std::string_view typedSsn, std::string_view typedYear) {
  NevadaLicence result;
  result.ssn.assign(typedSsn);
  result.year.assign(typedYear);
  std::string& ssn = result.ssn;
  const auto refuse = [&result](Outcome outcome) {
    result.outcome = outcome;
    return result;
  };
  if (ssn.size() == 9) {
    ssn = ssn.substr(0, 3) + "-" + ssn.substr(3, 2) + "-" + ssn.substr(5, 4);
  } else if (ssn.size() != 11) {
    return refuse(Outcome::InvalidSsn);
  }
  for (char c : ssn) {
    if (!IsDigit(c) && c != '/' && c != '-') return refuse(Outcome::InvalidSsn);
  }
  // The nine digits stand at characters 1-3, 5-6 and 8-11; characters 4 and 7
  // are the separators, whatever they are. A separator among the digits would
  // cut the number short and give a wrong licence number, so it is refused.
  const std::string digits = ssn.substr(0, 3) + ssn.substr(4, 2) + ssn.substr(7, 4);
  if (!AllDigits(digits)) return refuse(Outcome::InvalidSsn);
  const int16_t area = NumericValue16(ssn.substr(0, 3));
  if ((area >= 646 && area <= 699) || area > 728) return refuse(Outcome::InvalidSsn);

  std::string& year = result.year;
  if (year.size() == 2) {
    year = "19" + year;
  } else if (year.size() != 4) {
    return refuse(Outcome::InvalidYear);
  }
  if (!AllDigits(year)) return refuse(Outcome::InvalidYear);

  const double s = NumericValue(digits);  // at most 999999999
  const double x = 2 * s;                 // at most ten digits
  const int16_t lead = static_cast<int16_t>(26 + std::floor(x / 1e8));
  const std::string yy = year.substr(2, 2);
  auto middle = static_cast<int32_t>(std::fmod(x, 1e8));  // even, so +1 stays in eight digits
  if (NumericValue16(yy) > 50) middle += 1;
  result.licence = std::to_string(lead) + EightDigits(middle) + yy;
  return result;
}

NevadaBirth NevadaBirthOf(std::string_view typed) {
  NevadaBirth result;
  if (typed.empty()) {
    result.outcome = Outcome::Rejected;
    return result;
  }
  const std::string licence(typed);
  // Every number the encoding gives has twelve digits and begins with 26 to
  // 40; any other would decode to an SSN that gives another number (1234 to
  // 700-00-0000), so it is refused.
  if (!AllDigits(licence) || licence.size() != kLicenceLength) {
    result.outcome = Outcome::BadLicence;
    return result;
  }
  const int16_t lead = NumericValue16(licence.substr(0, 2));
  if (lead < kLowestLead || lead > kHighestLead) {
    result.outcome = Outcome::BadLicence;
    return result;
  }
  auto middle = static_cast<int32_t>(NumericValue(licence.substr(2, licence.size() - 4)));
  // Twice the SSN is even, and the encoding adds 1 to its last eight digits
  // for a year above 50: an odd middle part is the one that had 1 added,
  // whatever the year digits say.
  if (middle % 2 != 0) middle -= 1;

  const std::string leadText = NumberText(lead - 26);
  const double number = NumericValue(leadText.substr(leadText.size() - 2) + EightDigits(middle));
  const std::string half = NevadaDecimalForm(number / 2);

  std::string& ssn = result.ssn;
  if (half.size() < 7 && AllDigits(half)) {
    // An SSN of area 000 halves to six digits or fewer: filled with zeros to
    // nine like the seven- and eight-digit forms below, so that it comes back
    // as it was encoded instead of being cut into overlapping pieces.
    const std::string nine = std::string(9 - half.size(), '0') + half;
    ssn = nine.substr(0, 3) + "-" + nine.substr(3, 2) + "-" + nine.substr(5);
  } else if (half.size() == 7) {
    ssn = "00" + half.substr(0, 1) + "-" + half.substr(1, 2) + "-" + half.substr(3);
  } else if (half.size() == 8) {
    ssn = "0" + half.substr(0, 2) + "-" + half.substr(2, 2) + "-" + half.substr(4);
  } else {
    const std::string lastFour = half.size() > 4 ? half.substr(half.size() - 4) : half;
    ssn = half.substr(0, 3) + "-" + (half.size() > 3 ? half.substr(3, 2) : std::string()) + "-" + lastFour;
  }
  result.year = "19" + licence.substr(licence.size() - 2);
  return result;
}

void NevadaCalculator::Encode(EntryFields& form) const {
  const NevadaLicence result = NevadaLicenceOf(form.Text(kSsnField), form.Text(kYearField));
  form.SetOutcome(result.outcome);
  // The rewritten SSN and year are shown whether or not a number follows; a
  // rewrite always makes a text longer.
  if (result.ssn.size() != form.Text(kSsnField).size()) form.SetText(kSsnField, result.ssn);
  if (result.year.size() != form.Text(kYearField).size()) form.SetText(kYearField, result.year);
  switch (result.outcome) {
    case Outcome::Computed:
      form.SetText(kLicenceField, result.licence);
      return;
    case Outcome::InvalidYear:
      Refuse(form, kLicenceField, MarkerText(result.outcome), kYearField);
      return;
    default:
      Refuse(form, kLicenceField, MarkerText(Outcome::InvalidSsn), kSsnField);
      return;
  }
}

void NevadaCalculator::Decode(EntryFields& form) const {
  const NevadaBirth result = NevadaBirthOf(form.Text(kLicenceField));
  form.SetOutcome(result.outcome);
  switch (result.outcome) {
    case Outcome::Computed:
      form.SetText(kSsnField, result.ssn);
      form.SetText(kYearField, result.year);
      return;
    case Outcome::Rejected:
      form.Beep();
      form.SetText(kSsnField, "");
      return;
    default:
      Refuse(form, kSsnField, MarkerText(Outcome::BadLicence), kLicenceField);
      return;
  }
}

}  // namespace zarn
