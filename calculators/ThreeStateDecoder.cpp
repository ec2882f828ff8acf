#include "calculators/ThreeStateDecoder.h"

#include "base/ErrorText.h"
#include "calculators/BirthDays.h"
#include "calculators/LicencePositions.h"
#include "calculators/PadThree.h"
#include "calculators/SoundexCodeFault.h"
#include "calculators/UnknownPart.h"
#include "compute/DataFilePath.h"

namespace zarn {
namespace {

constexpr std::size_t kPositions = 13;

int Number(std::string_view digits) {
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

std::string Code(int number) { return PadThree(static_cast<int16_t>(number)); }

}  // namespace

ThreeStateDecoder::ThreeStateDecoder(const Entry& entry, const std::string& dataDir)
    : entry_(entry), dataDir_(dataDir), names_(dataDir, true) {}

std::string ThreeStateDecoder::Open() {
  if (const std::string error = MonthDayCodes.Read(DataFilePath(dataDir_, kMonthDayFile)); !error.empty())
    return std::string("File ") + kMonthDayFile + ": " + error;
  IndexDates();
  return {};
}

void ThreeStateDecoder::IndexDates() {
  dateOfCode_.fill({});
  for (int month = 12; month >= 1; --month) {
    for (int day = DaysInMonth(month); day >= 1; --day) {
      const std::optional<int16_t> code = MonthDayCodes.Code(month, day);
      if (!code || *code < 0 || static_cast<std::size_t>(*code) >= kDateCodes) continue;
      // From the end of the year back, so that the first date keeps it.
      dateOfCode_[static_cast<std::size_t>(*code)] = {static_cast<int8_t>(month), static_cast<int8_t>(day)};
    }
  }
}

void ThreeStateDecoder::NameListFailed(int err, DecodedLicence& decoded) const {
  decoded.fileError = true;
  decoded.reason =
      std::string("File ") + kNameListFile + ": " + ErrorText(err, DataFilePath(dataDir_, kNameListFile));
}

bool ThreeStateDecoder::FollowedByNonLetter(int number, const std::string& entry, bool& follows,
                                            DecodedLicence& decoded) {
  // A blank stands for every character that is no letter: the lookup
  // stops at any of them alike.
  int err = 0;
  const int16_t longer = names_.FirstNameNumber(entry + ' ', err);
  if (longer < 0) {
    NameListFailed(err, decoded);
    return false;
  }
  follows = longer == number;
  return true;
}

bool ThreeStateDecoder::Candidates(int number, std::vector<std::string>& candidates,
                                   DecodedLicence& decoded) {
  std::string entry;
  if (const int err = names_.NameListEntry(number, entry); err != 0) {
    NameListFailed(err, decoded);
    return false;
  }
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    int err = 0;
    const int16_t longer = names_.FirstNameNumber(entry + letter, err);
    if (longer < 0) {
      NameListFailed(err, decoded);
      return false;
    }
    if (longer == number) {
      // Every name that begins with the entry, whatever follows.
      candidates.push_back(entry + '*');
      return true;
    }
  }
  candidates.push_back(entry);
  bool follows = false;
  if (!FollowedByNonLetter(number, entry, follows, decoded)) return false;
  if (follows) candidates.push_back(entry + kNonLetterThenAny);
  return true;
}

unsigned ThreeStateDecoder::Parts() const {
  return kDecodedLastNameCode | kDecodedFirstNames | kDecodedMiddleNames | kDecodedBirthMonth |
         kDecodedBirthDay;
}

DecodedLicence ThreeStateDecoder::Decode(std::string_view written) {
  DecodedLicence decoded;
  DecodeInto(written, decoded);
  return decoded;
}

void ThreeStateDecoder::DecodeInto(std::string_view written, DecodedLicence& decoded) {
  ClearDecoded(decoded);
  decoded.parts = Parts();
  const std::string p = LicencePositions(written);
  if (p.size() != kPositions) {
    decoded.reason = std::string("a ") + entry_.text +
                     " number has 13 letters and digits (1 letter and 12 digits), not " +
                     std::to_string(p.size());
    return;
  }
  for (const std::string& fault : {PositionFault(p, 1, 1, PositionKind::LetterOrUnknown),
                                   PositionFault(p, 2, kPositions - 1, PositionKind::DigitOrUnknown)}) {
    if (!fault.empty()) {
      decoded.reason = fault;
      return;
    }
  }
  // A part with an unknown position is left unknown; the others are read.
  const auto unknownPart = [&](std::size_t from, std::size_t count, unsigned items) {
    return LeftUnknown(decoded, p, from, count, items);
  };
  if (!unknownPart(1, 4, kDecodedLastNameCode) && !ReadLastNameCode(p, decoded)) return;

  const bool firstKnown = !unknownPart(5, 3, kDecodedFirstNames);
  const bool middleKnown = !unknownPart(8, 3, kDecodedMiddleNames);
  const int first = firstKnown ? Number(p.substr(4, 3)) : -1;
  const int middle = middleKnown ? Number(p.substr(7, 3)) : -1;
  const auto searched = [](int number) {
    return number >= kFirstSearchedEntry && number <= kLastSearchedEntry;
  };
  if (firstKnown && first != 0 && !searched(first)) {
    decoded.reason = "the first-name number " + Code(first) + " is none of the name list's (" +
                     Code(kFirstSearchedEntry) + " to " + Code(kLastSearchedEntry) + ")";
    return;
  }
  if (middleKnown && middle > 26 && !searched(middle)) {
    decoded.reason = "the middle-name number " + Code(middle) + " is none of the name list's";
    return;
  }
  if (first == 0 && middle >= 1 && middle <= 26) {
    decoded.reason =
        "the middle-name number " + Code(middle) +
        " is the letter after the first name's beginning, and the first-name number 000 has none";
    return;
  }

  if (firstKnown && first != 0) {
    std::string entry;
    if (const int err = names_.NameListEntry(first, entry); err != 0) {
      NameListFailed(err, decoded);
      return;
    }
    if (middle >= 1 && middle <= 26) {
      // No middle name: the number is the letter of the first name that
      // follows its beginning in the list.
      const std::string beginning = entry + static_cast<char>('A' + middle - 1);
      int err = 0;
      const int16_t number = names_.FirstNameNumber(beginning, err);
      if (number < 0) {
        NameListFailed(err, decoded);
        return;
      }
      if (number != first) {
        decoded.reason = "no first name has the number " + Code(first) + " (" + entry +
                         ") followed by the letter " + beginning.substr(beginning.size() - 1) + ": " +
                         beginning + " has the number " + Code(number);
        return;
      }
      decoded.firstNames.push_back(beginning + "*");
    } else if (middle == 0) {
      // No middle name, and the first name ends where its line does, or
      // goes on after a blank, hyphen, apostrophe or other character that
      // is no letter ("MARY ANN", "JOHN-PAUL").
      decoded.firstNames.push_back(entry);
      bool follows = false;
      if (!FollowedByNonLetter(first, entry, follows, decoded)) return;
      if (follows) decoded.firstNames.push_back(entry + kNonLetterThenAny);
    } else {
      // A middle name, or an unknown middle-name number: every name that
      // has the number.
      if (!Candidates(first, decoded.firstNames, decoded)) return;
    }
  }
  if (middle > 26) {
    if (!Candidates(middle, decoded.middleNames, decoded)) return;
  }

  if (unknownPart(11, 3, kDecodedBirthMonth | kDecodedBirthDay)) return;
  const int dateCode = Number(p.substr(10, 3));
  const MonthDay date = dateOfCode_[static_cast<std::size_t>(dateCode)];
  decoded.birthMonth = date.month;
  decoded.birthDay = date.day;
  if (decoded.birthMonth == 0) {
    decoded.reason = "no date of birth has the month-and-day code " + p.substr(10, 3);
    return;
  }
}

}  // namespace zarn
