// What the library tells of a licence number once it has one: what the
// number reads back as (decode), whether it belongs to a person (verify),
// and which published formats it fits (check). These are the types the
// computations themselves give, so the command line, the batch and a
// program linked to the library read the same values.
#pragma once

#include <zarn/api.h>

#include <memory>
#include <string>
#include <vector>

namespace zarn {
inline namespace v1 {

// ---- Decode -------------------------------------------------------------

// Follows a name in a candidate that stands for the name followed by a
// character that is no letter A to Z, and anything after it: "MARY[^A-Z]*".
inline constexpr char kNonLetterThenAny[] = "[^A-Z]*";

// A position of the number that carries nothing readable (a tie-breaker or a
// check digit), or a readable position that held the unknown-character mark.
struct ZARN_API UnknownPosition {
  int position = 0;     // from 1, in the number without blanks and hyphens
  std::string meaning;  // "tie-breaker"
  std::string text;     // what the number holds there; empty when it was not given or unknown
};

// The items a number of an entry tells, as bits of DecodedLicence::parts.
enum DecodedPart : unsigned {
  kDecodedLastNameCode = 1u << 0,
  kDecodedFirstNames = 1u << 1,
  kDecodedMiddleInitials = 1u << 2,
  kDecodedMiddleNames = 1u << 3,
  kDecodedBirthYear = 1u << 4,
  kDecodedBirthMonth = 1u << 5,
  kDecodedBirthDay = 1u << 6,
  kDecodedSex = 1u << 7,
  kDecodedLetters = 1u << 8,
  kDecodedUnknown = 1u << 9,
  kDecodedYearOfIssue = 1u << 10,
  kDecodedSocialSecurityNumber = 1u << 11,
};

struct ZARN_API DecodedLicence {
  // Empty when the number was read; otherwise why not, in one line
  // ("position 11 is 'X', where a digit belongs").
  std::string reason;
  // A data file could not be read (reason then names it, "File THREE.DAT: ...").
  bool fileError = false;

  // Which of the items below the entry's numbers tell (DecodedPart bits).
  unsigned parts = 0;

  std::string lastNameCode;  // the sound code of the last name, "S530"
  // Candidates, best known first: a whole name ("JOHN"), a beginning
  // followed by '*' for any name that begins so ("J*", "JIL*"), or a name
  // followed by kNonLetterThenAny for any name that is it followed by a
  // blank, hyphen, apostrophe or other character that is no letter, and
  // anything after that ("MARY[^A-Z]*" for MARY ANN, MARY-JO). Empty when no
  // name in the tables gives the code (or, for the initials, none was
  // given).
  std::vector<std::string> firstNames;
  std::vector<std::string> middleInitials;
  std::vector<std::string> middleNames;
  std::string birthYear;  // two digits, "60"
  int birthMonth = 0;     // 1 to 12
  int birthDay = 0;       // 1 to 31
  char sex = 0;           // 'M' or 'F'
  std::string letters;    // letters of the names as the number holds them
  std::vector<UnknownPosition> unknown;
  std::string yearOfIssue;           // four digits
  std::string socialSecurityNumber;  // as the screen shows it, "234-56-7890"

  // The number was read in part: a position that carries something readable
  // is unknown (written as the square or '?'). The items it feeds are in
  // unknownItems, and where the entry lists unknown positions, the position
  // is among them with the name of its part. New Hampshire's letters keep
  // the square in the place of an unknown letter instead.
  bool readInPart = false;
  // The items (DecodedPart bits) left unknown by such a position; they hold
  // nothing.
  unsigned unknownItems = 0;

  bool Ok() const { return reason.empty(); }
  // Read, and read whole.
  bool Complete() const { return Ok() && !readInPart; }
};

// ---- Verify -------------------------------------------------------------

// One part of a licence number, the given number's positions against the
// computed number's.
struct ZARN_API PartCheck {
  enum class Result {
    Same,
    Differs,
    Missing,      // the given number ends before the part
    NotGiven,     // the given number has an unknown position there
    NotComputed,  // the calculator cannot know the part; it does not count
  };
  std::string part;      // "birth year"; "extra positions" for what follows the last part
  std::string given;     // the given number's positions there
  std::string computed;  // the computed number's
  Result result = Result::Same;
};

// "same", "differs", "missing", "not given", "not computed".
ZARN_API const char* PartResultText(PartCheck::Result result);

struct ZARN_API Verification {
  std::string computed;  // the number the person's fields give, as the screen shows it
  // Empty when the numbers were compared; otherwise why not ("the fields
  // give no number: INCOMPLETE").
  std::string reason;
  bool match = false;
  std::vector<PartCheck> parts;
  bool fileError = false;
  // The names of the parts that differ (or are missing or not given).
  std::vector<std::string> Differing() const;
};

// ---- Check --------------------------------------------------------------

// A source that publishes licence number formats.
struct ZARN_API FormatSourceInfo {
  std::string key;  // "NTSI"
  std::string title;
  std::string url;
};

// A published format of a jurisdiction's numbers.
struct ZARN_API PublishedFormatInfo {
  std::string text;                  // "1 letter + 12 digits (13 characters)"
  std::string pattern;               // "[A-Z][0-9]{12}"
  std::vector<std::string> sources;  // keys of FormatSourceInfo
};

// The published formats of one jurisdiction, and the sources they name in
// the order first named.
struct ZARN_API JurisdictionFormatsInfo {
  std::string code;       // the entry's code, "FL", "NF"
  std::string tableCode;  // the code the sources use, "FL", "NL"
  std::string name;       // "Florida", "Newfoundland and Labrador"
  std::vector<PublishedFormatInfo> formats;
  std::vector<FormatSourceInfo> sources;
};

// Which published formats a number fits.
struct ZARN_API FormatCheck {
  // The jurisdiction's formats: those of the checker that made the result,
  // which must then outlive it, or a copy of its own (CheckFormats).
  std::shared_ptr<const JurisdictionFormatsInfo> jurisdiction;
  std::string positions;   // the number without blanks and hyphens, in capitals
  std::string shape;       // "1 letter + 12 digits"
  std::vector<bool> fits;  // by format
  bool FitsAny() const;
};

}  // namespace v1
}  // namespace zarn
