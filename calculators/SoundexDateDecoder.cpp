#include "calculators/SoundexDateDecoder.h"

#include <algorithm>
#include <string>
#include <vector>

#include "calculators/BirthDays.h"
#include "calculators/LicenceLayout.h"
#include "calculators/LicencePositions.h"
#include "calculators/PadThree.h"
#include "calculators/SoundexCodeFault.h"
#include "calculators/UnknownPart.h"

namespace zarn {
namespace {

// The positions every number has, and the ones after them that carry
// nothing readable.
constexpr std::size_t kReadablePositions = 12;

int Number(std::string_view digits) {
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

// A first name as its candidate: a whole name, or any name beginning with
// the initial.
struct FirstNameCandidate {
  std::string text;     // "JOHN" or "J*"
  std::string example;  // a name the calculator gives that code: "JOHN" or "J"
};

std::vector<FirstNameCandidate> FirstNameCandidates() {
  std::vector<FirstNameCandidate> candidates;
  for (const NamedFirstName& named : NamedFirstNames()) {
    candidates.push_back({std::string(named.name), std::string(named.name)});
  }
  for (char initial = 'A'; initial <= 'Z'; ++initial) {
    // The initial alone is no name of the table, so it takes the default.
    candidates.push_back({std::string(1, initial) + "*", std::string(1, initial)});
  }
  return candidates;
}

}  // namespace

SoundexDateDecoder::SoundexDateDecoder(const Entry& entry)
    : entry_(entry), rules_(&SoundexDateRulesFor(entry.datFile)), names_(kCodes) {
  // The name codes: every first name and middle initial whose codes add up
  // to one. The first-name codes step by 20 and the addends stay below 20,
  // so the pairs of a code are all the first names of one code with all the
  // initials of one addend.
  const auto addOnce = [](std::vector<std::string>& list, const std::string& item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
  };
  std::array<std::string, 27> letters;  // "" for none
  std::array<int, 27> addends{};
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (i > 0) letters[i] = std::string(1, static_cast<char>('A' + i - 1));
    addends[i] = MiddleInitialAddend(letters[i]);
  }
  std::vector<std::vector<std::string>> initials(kCodes);
  for (const FirstNameCandidate& first : FirstNameCandidates()) {
    const int firstCode = FirstNameCode(first.example);
    for (std::size_t i = 0; i < letters.size(); ++i) {
      const int code = firstCode + addends[i];
      if (code < 0 || code >= static_cast<int>(kCodes)) continue;
      addOnce(names_[static_cast<std::size_t>(code)].firstNames, first.text);
      addOnce(initials[static_cast<std::size_t>(code)], letters[i]);
    }
  }
  for (std::size_t code = 0; code < kCodes; ++code) {
    std::vector<std::string>& middle = names_[code].middleInitials;
    for (const std::string& letter : initials[code]) {
      if (!letter.empty()) middle.push_back(letter);
    }
    std::sort(middle.begin(), middle.end());
  }
  // The date codes: the first month and day (a man's, then a woman's, with
  // the female addend) whose code it is.
  for (const char sex : {'M', 'F'}) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= DaysInMonth(month); ++day) {
        const int code =
            SoundexDateCode(static_cast<int16_t>(month), static_cast<int16_t>(day), rules_->monthMultiplier) +
            (sex == 'F' ? rules_->femaleAddend : 0);
        if (code < 0 || code >= static_cast<int>(kCodes)) continue;
        DatePart& date = dates_[static_cast<std::size_t>(code)];
        if (date.sex == 0) date = {sex, month, day};
      }
    }
  }
}

unsigned SoundexDateDecoder::Parts() const {
  return kDecodedLastNameCode | kDecodedFirstNames | kDecodedMiddleInitials | kDecodedBirthYear |
         kDecodedBirthMonth | kDecodedBirthDay | kDecodedSex | kDecodedUnknown;
}

DecodedLicence SoundexDateDecoder::Decode(std::string_view written) {
  DecodedLicence decoded;
  DecodeInto(written, decoded);
  return decoded;
}

void SoundexDateDecoder::DecodeInto(std::string_view written, DecodedLicence& decoded) {
  ClearDecoded(decoded);
  decoded.parts = Parts();
  const std::string p = LicencePositions(written);
  const bool florida = rules_->floridaLayout;
  const std::size_t longest = florida ? 13 : 14;
  if (p.size() < kReadablePositions || p.size() > longest) {
    decoded.reason = std::string("a ") + entry_.text + " number has " + std::to_string(kReadablePositions) +
                     (florida ? " or 13" : " to 14") + " letters and digits (1 letter and " +
                     (florida ? "11 or 12" : "11 to 13") + " digits), not " + std::to_string(p.size());
    return;
  }
  for (const std::string& fault : {PositionFault(p, 1, 1, PositionKind::LetterOrUnknown),
                                   PositionFault(p, 2, kReadablePositions - 1, PositionKind::DigitOrUnknown),
                                   PositionFault(p, kReadablePositions + 1, p.size() - kReadablePositions,
                                                 PositionKind::DigitOrUnknown)}) {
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

  // The name part and the date code, as the tables made with the decoder
  // give them.
  if (!unknownPart(5, 3, kDecodedFirstNames | kDecodedMiddleInitials)) {
    const int nameCode = Number(p.substr(4, 3));
    const NamePart& name = names_[static_cast<std::size_t>(nameCode)];
    if (name.firstNames.empty()) {
      decoded.reason = "no first name and middle initial give the code " + p.substr(4, 3);
      return;
    }
    decoded.firstNames = name.firstNames;
    decoded.middleInitials = name.middleInitials;
  }

  if (!unknownPart(8, 2, kDecodedBirthYear)) decoded.birthYear = p.substr(7, 2);

  if (!unknownPart(10, 3, kDecodedBirthMonth | kDecodedBirthDay | kDecodedSex)) {
    const int dateCode = Number(p.substr(9, 3));
    const DatePart& date = dates_[static_cast<std::size_t>(dateCode)];
    if (date.sex == 0) {
      decoded.reason = "no date of birth has the day code " + PadThree(static_cast<int16_t>(dateCode));
      return;
    }
    decoded.sex = date.sex;
    decoded.birthMonth = date.month;
    decoded.birthDay = date.day;
  }

  UnreadPositions(florida ? std::span<const LayoutPart>(kFloridaLayout) : kWisconsinIllinoisLayout, p,
                  decoded.unknown);
}

}  // namespace zarn
