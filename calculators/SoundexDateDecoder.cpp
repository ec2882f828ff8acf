#include "calculators/SoundexDateDecoder.h"

#include <algorithm>
#include <string>
#include <vector>

#include "calculators/BirthDays.h"
#include "calculators/LicenceLayout.h"
#include "calculators/LicencePositions.h"
#include "calculators/PadThree.h"
#include "calculators/SoundexCodeFault.h"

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
    : entry_(entry), rules_(&SoundexDateRulesFor(entry.datFile)) {}

unsigned SoundexDateDecoder::Parts() const {
  return kDecodedLastNameCode | kDecodedFirstNames | kDecodedMiddleInitials | kDecodedBirthYear |
         kDecodedBirthMonth | kDecodedBirthDay | kDecodedSex | kDecodedUnknown;
}

DecodedLicence SoundexDateDecoder::Decode(std::string_view written) {
  DecodedLicence decoded;
  decoded.parts = Parts();
  const std::string p = LicencePositions(written);
  const bool florida = rules_->floridaLayout;
  const std::size_t longest = florida ? 13 : 14;
  if (p.size() < kReadablePositions || p.size() > longest) {
    decoded.reason = std::string("a ") + entry_.text + " number has " + std::to_string(kReadablePositions) +
                     (florida ? " or 13" : " to 14") + " letters and digits (1 letter and " +
                     (florida ? "11 or 12" : "11 to 13") + " digits), not " + std::to_string(p.size());
    return decoded;
  }
  for (const std::string& fault : {PositionFault(p, 1, 1, PositionKind::LetterOrUnknown),
                                   PositionFault(p, 2, kReadablePositions - 1, PositionKind::DigitOrUnknown),
                                   PositionFault(p, kReadablePositions + 1, p.size() - kReadablePositions,
                                                 PositionKind::DigitOrUnknown)}) {
    if (!fault.empty()) {
      decoded.reason = fault;
      return decoded;
    }
  }
  // A part with an unknown position is left unknown; the others are read.
  const auto unknownPart = [&](std::size_t from, std::size_t count, unsigned items) {
    if (!AnyUnknown(p, from, count)) return false;
    decoded.readInPart = true;
    decoded.unknownItems |= items;
    return true;
  };

  if (!unknownPart(1, 4, kDecodedLastNameCode)) {
    decoded.lastNameCode = p.substr(0, 4);
    if (std::string fault = SoundexCodeFault(decoded.lastNameCode); !fault.empty()) {
      decoded.lastNameCode.clear();
      decoded.reason = fault;
      return decoded;
    }
  }

  if (!unknownPart(5, 3, kDecodedFirstNames | kDecodedMiddleInitials)) {
    // The name part: every first name and middle initial whose codes add up
    // to it. The first-name codes step by 20 and the addends stay below 20,
    // so the pairs are all the first names of one code with all the initials
    // of one addend.
    const int nameCode = Number(p.substr(4, 3));
    const auto addOnce = [](std::vector<std::string>& list, const std::string& item) {
      if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    };
    std::vector<std::string> initials;  // "" for none
    for (const FirstNameCandidate& first : FirstNameCandidates()) {
      const int firstCode = FirstNameCode(first.example);
      for (const char initial : std::string_view("\0ABCDEFGHIJKLMNOPQRSTUVWXYZ", 27)) {
        const std::string letter = initial == '\0' ? std::string() : std::string(1, initial);
        if (firstCode + MiddleInitialAddend(letter) != nameCode) continue;
        addOnce(decoded.firstNames, first.text);
        addOnce(initials, letter);
      }
    }
    if (decoded.firstNames.empty()) {
      decoded.reason = "no first name and middle initial give the code " + p.substr(4, 3);
      return decoded;
    }
    for (const std::string& letter : initials) {
      if (!letter.empty()) decoded.middleInitials.push_back(letter);
    }
    std::sort(decoded.middleInitials.begin(), decoded.middleInitials.end());
  }

  if (!unknownPart(8, 2, kDecodedBirthYear)) decoded.birthYear = p.substr(7, 2);

  if (!unknownPart(10, 3, kDecodedBirthMonth | kDecodedBirthDay | kDecodedSex)) {
    // The date code: the month and day whose code it is, plus the female
    // addend for a woman.
    const int dateCode = Number(p.substr(9, 3));
    const auto findDate = [&] {
      for (const char sex : {'M', 'F'}) {
        for (int month = 1; month <= 12; ++month) {
          for (int day = 1; day <= DaysInMonth(month); ++day) {
            const int code = SoundexDateCode(static_cast<int16_t>(month), static_cast<int16_t>(day),
                                             rules_->monthMultiplier) +
                             (sex == 'F' ? rules_->femaleAddend : 0);
            if (code != dateCode) continue;
            decoded.sex = sex;
            decoded.birthMonth = month;
            decoded.birthDay = day;
            return;
          }
        }
      }
    };
    findDate();
    if (decoded.sex == 0) {
      decoded.reason = "no date of birth has the day code " + PadThree(static_cast<int16_t>(dateCode));
      return decoded;
    }
  }

  decoded.unknown = UnreadPositions(LicenceLayout(entry_), p);
  return decoded;
}

}  // namespace zarn
