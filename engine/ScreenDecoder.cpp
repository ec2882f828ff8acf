#include "engine/ScreenDecoder.h"

#include <algorithm>
#include <span>

#include "calculators/BirthDays.h"
#include "calculators/LicencePositions.h"

namespace zarn {
namespace {

constexpr char kLicenceField[] = "license-number";

// Washington's screen reads the date of birth from the last five positions.
constexpr std::size_t kWashingtonDatePositions = 5;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number a piece of the screen's date text shows ("05", " 5"); -1 when
// it shows none.
int ShownNumber(std::string_view text) {
  int value = 0;
  bool any = false;
  for (char c : text) {
    if (c == ' ' && !any) continue;
    if (!IsDigit(c)) return -1;
    value = value * 10 + (c - '0');
    any = true;
  }
  return any ? value : -1;
}

}  // namespace

ScreenDecoder::ScreenDecoder(const Jurisdiction& jurisdiction, const std::string& dataDir)
    : reading_(jurisdiction.screenReading),
      numbers_(jurisdiction.numbers),
      screen_(*jurisdiction.entry, dataDir) {}

std::string ScreenDecoder::Open() { return screen_.Opened() ? std::string() : screen_.FileErrorMessage(); }

std::string ScreenDecoder::FieldText(std::string_view name) const {
  const ScreenField* field = screen_.FindField(name);
  return field == nullptr ? std::string() : screen_.Form().Text(field->index);
}

unsigned ScreenDecoder::Parts() const {
  switch (reading_) {
    case ScreenReading::BirthDate:
      return kDecodedBirthYear | kDecodedBirthMonth | kDecodedBirthDay | kDecodedUnknown;
    case ScreenReading::YearOfIssue:
      return kDecodedYearOfIssue;
    case ScreenReading::SocialSecurityNumber:
      return kDecodedSocialSecurityNumber | kDecodedBirthYear;
    case ScreenReading::None:
      break;
  }
  return 0;
}

DecodedLicence ScreenDecoder::Decode(std::string_view written) {
  DecodedLicence decoded;
  decoded.parts = Parts();
  const ScreenField* field = screen_.FindField(kLicenceField);
  if (field == nullptr) {
    decoded.reason = "this screen decodes no licence number";
    return decoded;
  }
  const std::string positions = LicencePositions(written, numbers_.blankBeforeDigitIsZero);
  const auto capacity = static_cast<std::size_t>(field->capacity);
  if (positions.empty()) {
    decoded.reason = "the number is empty";
    return decoded;
  }
  if (positions.size() > capacity) {
    decoded.reason = std::string("a ") + screen_.GetEntry().text + " number has at most " +
                     std::to_string(capacity) + " letters and digits, not " +
                     std::to_string(positions.size());
    return decoded;
  }
  if (reading_ == ScreenReading::YearOfIssue) {
    // The screen reads the first character only; what follows it is the
    // serial number, letters and digits (the screen's own "nnnnnn" among
    // them).
    for (std::size_t i = 1; i < positions.size(); ++i) {
      const char c = positions[i];
      if ((c >= 'A' && c <= 'Z') || IsDigit(c) || c == kUnknownPosition) continue;
      decoded.reason = "position " + std::to_string(i + 1) + " is '" + std::string(1, c) +
                       "', where a letter or digit belongs";
      return decoded;
    }
  }
  if (std::string error = EntryScreen::TypingError(*field, positions); !error.empty()) {
    decoded.reason = error;
    return decoded;
  }
  // The screen cannot take an unknown position where it reads one: it gets
  // a stand-in there, and what the stand-in gives is left unknown.
  std::string typed = positions;
  if (reading_ == ScreenReading::YearOfIssue && positions[0] == kUnknownPosition) {
    decoded.readInPart = true;
    decoded.unknownItems = kDecodedYearOfIssue;
    return decoded;
  }
  if (reading_ == ScreenReading::SocialSecurityNumber && AnyUnknown(positions, 1, 10)) {
    ReadNevadaInPart(positions, decoded);
    return decoded;
  }
  if (reading_ == ScreenReading::BirthDate || reading_ == ScreenReading::SocialSecurityNumber)
    StandInForUnknown(typed, decoded);
  const RunOutcome outcome = screen_.Run({{field->index, typed}}, field->index);
  if (outcome.fileError) {
    decoded.fileError = true;
    decoded.reason = screen_.FileErrorMessage();
    return decoded;
  }
  switch (reading_) {
    case ScreenReading::BirthDate:
      ReadWashington(positions, decoded);
      break;
    case ScreenReading::YearOfIssue:
      ReadColorado(positions, outcome.outcome, decoded);
      break;
    case ScreenReading::SocialSecurityNumber:
      ReadNevada(outcome.outcome, decoded);
      break;
    case ScreenReading::None:
      break;
  }
  if (!decoded.Ok()) return decoded;
  for (const unsigned item : {kDecodedBirthYear, kDecodedBirthMonth, kDecodedBirthDay}) {
    if ((decoded.unknownItems & item) == 0) continue;
    if (item == kDecodedBirthYear) decoded.birthYear.clear();
    if (item == kDecodedBirthMonth) decoded.birthMonth = 0;
    if (item == kDecodedBirthDay) decoded.birthDay = 0;
  }
  return decoded;
}

void ScreenDecoder::StandInForUnknown(std::string& typed, DecodedLicence& decoded) const {
  struct ReadPart {
    std::size_t fromEnd;  // the position counted from the last, which is 1
    char standIn;
    unsigned item;
    const char* meaning;
  };
  // Washington: the year digits, the month and day codes (January, day 1);
  // Nevada: the year digits.
  static constexpr ReadPart kWashington[] = {{5, '0', kDecodedBirthYear, "birth year"},
                                             {4, '0', kDecodedBirthYear, "birth year"},
                                             {2, 'B', kDecodedBirthMonth, "birth month"},
                                             {1, 'A', kDecodedBirthDay, "birth day"}};
  static constexpr ReadPart kNevada[] = {{2, '0', kDecodedBirthYear, "birth year"},
                                         {1, '0', kDecodedBirthYear, "birth year"}};
  const std::span<const ReadPart> parts =
      reading_ == ScreenReading::BirthDate ? std::span<const ReadPart>(kWashington) : kNevada;
  for (const ReadPart& part : parts) {
    if (typed.size() < part.fromEnd) continue;
    char& c = typed[typed.size() - part.fromEnd];
    if (c != kUnknownPosition) continue;
    c = part.standIn;
    decoded.readInPart = true;
    decoded.unknownItems |= part.item;
    if ((Parts() & kDecodedUnknown) != 0)
      decoded.unknown.push_back({static_cast<int>(typed.size() - part.fromEnd + 1), part.meaning, {}});
  }
}

void ScreenDecoder::ReadNevadaInPart(const std::string& positions, DecodedLicence& decoded) const {
  // The screen reads the Social Security number from positions 1 to 10 and
  // the year from 11 and 12; with one of the first unknown, the number is
  // checked as the screen checks it, as far as it is known.
  const bool digits = std::all_of(positions.begin(), positions.end(),
                                  [](char c) { return IsDigit(c) || c == kUnknownPosition; });
  const bool leadKnown = positions.size() >= 2 && IsDigit(positions[0]) && IsDigit(positions[1]);
  const int lead = leadKnown ? (positions[0] - '0') * 10 + (positions[1] - '0') : 0;
  if (positions.size() != 12 || !digits || (leadKnown && (lead < 26 || lead > 40))) {
    decoded.reason = "a Nevada number has 12 digits and nothing else (BAD LIC #)";
    return;
  }
  decoded.readInPart = true;
  decoded.unknownItems |= kDecodedSocialSecurityNumber;
  if (AnyUnknown(positions, 11, 2)) {
    decoded.unknownItems |= kDecodedBirthYear;
  } else {
    decoded.birthYear = positions.substr(10, 2);
  }
}

void ScreenDecoder::ReadWashington(const std::string& positions, DecodedLicence& decoded) const {
  if (positions.size() < kWashingtonDatePositions) {
    decoded.reason = "the last five positions hold the date of birth, and the number has only " +
                     PositionCountText(positions.size());
    return;
  }
  // The screen takes the year digits for their numeric value, which is 0
  // for letters; a number holds digits there.
  if (std::string fault = PositionFault(positions, positions.size() - 4, 2, PositionKind::DigitOrUnknown);
      !fault.empty()) {
    decoded.reason = fault;
    return;
  }
  // "mm/dd/yy", the day and year written as two characters each.
  const std::string date = FieldText("date-of-birth");
  const int month = date.size() == 8 ? ShownNumber(date.substr(0, 2)) : -1;
  const int day = date.size() == 8 ? ShownNumber(date.substr(3, 2)) : -1;
  const int year = date.size() == 8 ? ShownNumber(date.substr(6, 2)) : -1;
  const std::size_t n = positions.size();
  if (month < 1 || month > 12 || day < 1 || year < 0) {
    decoded.reason = "positions " + std::to_string(n - 1) + " and " + std::to_string(n) +
                     " are no month code and day code (the screen shows " + date + ")";
    return;
  }
  decoded.birthYear = std::string(1, static_cast<char>('0' + year / 10)) + static_cast<char>('0' + year % 10);
  if ((decoded.unknownItems & (kDecodedBirthMonth | kDecodedBirthDay)) == 0 && day > DaysInMonth(month)) {
    decoded.reason = "the day code at position " + std::to_string(n) + " is day " + std::to_string(day) +
                     ", and " + MonthName(month) + " has no such day";
    return;
  }
  decoded.birthMonth = month;
  decoded.birthDay = day;
  // The check character stands before the month and day codes, after the
  // year digits; the unknown positions of the parts read are in their order.
  std::string check = positions.substr(n - 3, 1);
  if (check == std::string(1, kUnknownPosition)) check.clear();
  const auto after =
      std::find_if(decoded.unknown.begin(), decoded.unknown.end(),
                   [&](const UnknownPosition& u) { return u.position > static_cast<int>(n - 2); });
  decoded.unknown.insert(after, {static_cast<int>(n - 2), "check digit", check});
}

void ScreenDecoder::ReadColorado(const std::string& positions, Outcome outcome,
                                 DecodedLicence& decoded) const {
  const std::string year = FieldText("year-of-issue");
  const std::string first = positions.substr(0, 1);
  if (outcome == Outcome::Unavailable) {
    decoded.reason = "numbers beginning with " + first +
                     " are issued to minors, and their year of issue cannot be told (" + year + ")";
  } else if (outcome != Outcome::Computed) {
    decoded.reason = "no year of issue is known for numbers beginning with '" + first + "' (" + year + ")";
  } else {
    decoded.yearOfIssue = year;
  }
}

void ScreenDecoder::ReadNevada(Outcome outcome, DecodedLicence& decoded) const {
  const std::string ssn = FieldText("social-security-number");
  const std::string year = FieldText("year-of-birth");
  if (outcome != Outcome::Computed) {
    decoded.reason = "a Nevada number has 12 digits and nothing else (" + ssn + ")";
    return;
  }
  if (ssn.find('.') != std::string::npos) {
    // Positions 3 to 10 are twice a number, or twice it plus one: a number
    // that halves to no whole number was made by no encoding.
    decoded.reason = "positions 3 to 10 give no whole Social Security number (the screen shows " + ssn + ")";
    return;
  }
  decoded.socialSecurityNumber = ssn;
  decoded.birthYear = year.substr(2);
}

}  // namespace zarn
