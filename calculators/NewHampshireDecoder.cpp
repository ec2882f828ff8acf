#include "calculators/NewHampshireDecoder.h"

#include <string>

#include "calculators/BirthDays.h"
#include "calculators/LicenceLayout.h"
#include "calculators/LicencePositions.h"

namespace zarn {
namespace {

int Number(std::string_view digits) {
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

}  // namespace

unsigned NewHampshireDecoder::Parts() const {
  return kDecodedLetters | kDecodedBirthYear | kDecodedBirthMonth | kDecodedBirthDay | kDecodedUnknown;
}

DecodedLicence NewHampshireDecoder::Decode(std::string_view written) {
  DecodedLicence decoded;
  decoded.parts = Parts();
  const std::string p = LicencePositions(written);
  if (p.size() != 9 && p.size() != 10) {
    decoded.reason =
        "a New Hampshire number has 10 letters and digits (2 digits, 3 letters and 5 digits), not " +
        std::to_string(p.size());
    return decoded;
  }
  for (const std::string& fault :
       {PositionFault(p, 1, 2, PositionKind::Digit), PositionFault(p, 3, 3, PositionKind::Letter),
        PositionFault(p, 6, 4, PositionKind::Digit),
        PositionFault(p, 10, p.size() - 9, PositionKind::DigitOrUnknown)}) {
    if (!fault.empty()) {
      decoded.reason = fault;
      return decoded;
    }
  }
  const int month = Number(p.substr(0, 2));
  if (month < 1 || month > 12) {
    decoded.reason = "positions 1 and 2 are the month of birth, and " + p.substr(0, 2) + " is no month";
    return decoded;
  }
  decoded.letters = p.substr(2, 3);
  decoded.birthYear = p.substr(5, 2);
  const int day = Number(p.substr(7, 2));
  if (day < 1 || day > DaysInMonth(month)) {
    decoded.reason = "positions 8 and 9 are the day of birth, and " + std::string(MonthName(month)) +
                     " has no day " + p.substr(7, 2);
    return decoded;
  }
  decoded.birthMonth = month;
  decoded.birthDay = day;
  decoded.unknown = UncomputedPositions(LicenceLayout(entry_), p);
  return decoded;
}

}  // namespace zarn
