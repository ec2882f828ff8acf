// What a licence number tells when it is read back: the codes and the names,
// dates and letters they stand for, or why the number cannot be read. The
// decoders give the library's own result type.
#pragma once

#include <zarn/licence.h>

namespace zarn {

// Makes `decoded` what a DecodedLicence made afresh is, keeping the room
// its strings and lists hold: a decoder that fills one result for number
// after number then allocates next to nothing.
inline void ClearDecoded(DecodedLicence& decoded) {
  decoded.reason.clear();
  decoded.fileError = false;
  decoded.parts = 0;
  decoded.lastNameCode.clear();
  decoded.firstNames.clear();
  decoded.middleInitials.clear();
  decoded.middleNames.clear();
  decoded.birthYear.clear();
  decoded.birthMonth = 0;
  decoded.birthDay = 0;
  decoded.sex = 0;
  decoded.letters.clear();
  decoded.unknown.clear();
  decoded.yearOfIssue.clear();
  decoded.socialSecurityNumber.clear();
  decoded.readInPart = false;
  decoded.unknownItems = 0;
}

}  // namespace zarn
