// What the library reads from the barcode on the back of a driver's licence
// or identification card (the PDF417 symbol of the North American DL/ID card
// design), and what it tells of the licence number it carries: whether the
// number agrees with the holder the barcode names.
#pragma once

#include <zarn/api.h>
#include <zarn/licence.h>

#include <string>
#include <string_view>
#include <vector>

namespace zarn {
inline namespace v1 {

// ---- The payload ----------------------------------------------------------

// A day as the barcode writes it, once read; all zero when the element is
// missing or names no day.
struct ZARN_API CardDate {
  int year = 0;  // four digits
  int month = 0;
  int day = 0;
  bool Known() const { return year != 0; }
};

// One element of a subfile: its three-letter identifier and its value.
struct ZARN_API PayloadElement {
  std::string id;       // "DAQ"
  std::string value;    // printable ASCII; trailing blanks removed, any other byte written as '?'
  std::string subfile;  // the subfile that holds it: "DL", "ID", "ZF"
};

// A subfile designator of the header.
struct ZARN_API PayloadSubfile {
  std::string type;  // "DL", "ID", or the jurisdiction's own "Z?" subfile
  long offset = 0;   // as the header gives them, from the start of the payload
  long length = 0;
};

// The payload read. A departure from the card design that can be read past
// (a missing or wrong separator, offsets that do not add up, lower case,
// trailing blanks, an unknown element, a date written the other way) is a
// warning; only a text that cannot be a card's payload at all leaves
// `error` set.
struct ZARN_API Payload {
  // Empty when the text was read as a payload; otherwise why not, in one
  // line ("no compliance indicator '@' at the start").
  std::string error;
  std::vector<std::string> warnings;

  // The header.
  std::string fileType;  // "ANSI " or "AAMVA"
  std::string iin;       // the issuer's identification number, six digits: "636010"
  int version = 0;       // the card design's version, 0 to 10 (0 for cards before version 01)
  int jurisdictionVersion = 0;
  int entries = 0;  // the number of subfiles the header says follow
  std::vector<PayloadSubfile> subfiles;

  // Every element of every subfile, in the order the payload holds them.
  std::vector<PayloadElement> elements;

  // The holder and the card, read from the elements of the payload's
  // version (DCS/DAC/DAD from version 03 on; DCS/DCT in 02; DAA, or
  // DAB/DAC, in 01), in capitals.
  std::string licenceNumber;  // DAQ, as the card holds it
  std::string lastName;
  std::string firstName;
  std::string middleName;          // all middle names, as one text
  bool lastNameTruncated = false;  // DDE, DDF, DDG say "T"
  bool firstNameTruncated = false;
  bool middleNameTruncated = false;
  char sex = 0;                  // 'M', 'F', or 0 when DBC is missing or names neither (9: not specified)
  CardDate birthDate;            // DBB
  CardDate issueDate;            // DBD
  CardDate expiryDate;           // DBA
  std::string jurisdictionCode;  // DAJ, the state or province of the address: "FL"

  bool Ok() const { return error.empty(); }
  // The first element of the identifier, null when there is none.
  const PayloadElement* Find(std::string_view id) const;
};

// The payload as a PDF417 reader gives it, or as a keyboard-wedge scanner
// types it (CR where the card has LF, the separators possibly lost). Never
// throws; a text that is no payload gives a Payload with error set. Safe on
// many threads at once.
ZARN_API Payload ParsePayload(std::string_view text);
// The same, read into `into`, whatever it held before: a program that reads
// many payloads reuses one Payload, and with it the room its strings and
// vectors have grown.
ZARN_API void ParsePayload(std::string_view text, Payload& into);

// The name of an element identifier, in lower case: "customer id number"
// for DAQ, "date of birth" for DBB; null for an identifier the card design
// does not define.
ZARN_API const char* ElementName(std::string_view id);

// ---- The check --------------------------------------------------------------

// What one check, or all of them together, concludes.
enum class ZARN_API ScanVerdict {
  Consistent,    // the card agrees with itself
  Inconsistent,  // a part disagrees
  CannotTell,    // the card does not carry what the check needs
};

// "consistent", "inconsistent", "cannot tell".
ZARN_API const char* ScanVerdictName(ScanVerdict verdict);

// One check of the card.
struct ZARN_API ScanCheck {
  // "holder" (the number against the holder's names, birth date and sex),
  // "year of issue", "year of birth", "social security number", "formats",
  // "birth date", "issue date", "expiry date", "jurisdiction".
  std::string name;
  ScanVerdict verdict = ScanVerdict::CannotTell;
  // Why, in one line: "the birth year is 61 in the number and 60 in the
  // birth date"; empty when the check agrees and there is nothing to add.
  std::string reason;
  // The parts compared, where the check compares the number part by part.
  std::vector<PartCheck> parts;
};

struct ZARN_API LicenceCheck {
  // The payload could not be read (Payload::error), or a data file could not
  // be read; reason then says which, and there are no checks.
  bool payloadError = false;
  bool fileError = false;

  // The jurisdiction the IIN names: its entry code ("FL") and name
  // ("Florida"); empty when the IIN is in no jurisdiction's row.
  std::string entry;
  std::string jurisdiction;

  ScanVerdict verdict = ScanVerdict::CannotTell;
  // Why the verdict is not Consistent: the parts that disagree and why, or
  // what the card does not carry ("Texas numbers carry nothing of the
  // holder"); empty when consistent.
  std::string reason;
  std::vector<ScanCheck> checks;
  // The warnings of the payload, then the check's own.
  std::vector<std::string> warnings;
};

}  // namespace v1
}  // namespace zarn
