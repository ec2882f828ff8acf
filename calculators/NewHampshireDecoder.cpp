#include "calculators/NewHampshireDecoder.h"

#include <string>

#include "calculators/BirthDays.h"
#include "calculators/LicenceLayout.h"
#include "calculators/LicencePositions.h"
#include "calculators/UnknownPart.h"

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
  for (const std::string& fault : {PositionFault(p, 1, 2, PositionKind::DigitOrUnknown),
                                   PositionFault(p, 3, 3, PositionKind::LetterOrUnknown),
                                   PositionFault(p, 6, 4, PositionKind::DigitOrUnknown),
                                   PositionFault(p, 10, p.size() - 9, PositionKind::DigitOrUnknown)}) {
    if (!fault.empty()) {
      decoded.reason = fault;
      return decoded;
    }
  }
  // A part with an unknown position is left unknown; the others are read.
  // The letters are kept as the number holds them, the square in the place
  // of an unknown one.
  const auto unknownPart = [&](std::size_t from, std::size_t count, unsigned items) {
    return LeftUnknown(decoded, p, from, count, items);
  };
  const bool monthKnown = !unknownPart(1, 2, kDecodedBirthMonth);
  const int month = monthKnown ? Number(p.substr(0, 2)) : 0;
  if (monthKnown && (month < 1 || month > 12)) {
    decoded.reason = "positions 1 and 2 are the month of birth, and " + p.substr(0, 2) + " is no month";
    return decoded;
  }
  decoded.letters = p.substr(2, 3);
  if (AnyUnknown(p, 3, 3)) decoded.readInPart = true;
  if (!unknownPart(6, 2, kDecodedBirthYear)) decoded.birthYear = p.substr(5, 2);
  if (!unknownPart(8, 2, kDecodedBirthDay)) {
    const int day = Number(p.substr(7, 2));
    if (day < 1 || day > (monthKnown ? DaysInMonth(month) : 31)) {
      decoded.reason =
          "positions 8 and 9 are the day of birth, and " +
          (monthKnown ? std::string(MonthName(month)) + " has no day " : std::string("no month has a day ")) +
          p.substr(7, 2);
      return decoded;
    }
    decoded.birthDay = day;
  }
  decoded.birthMonth = month;
  decoded.unknown = UnreadPositions(kNewHampshireLayout, p);
  return decoded;
}

}  // namespace zarn
