// The reader of the barcode's payload: the text that a PDF417 reader gives
// from the back of a driver's licence or identification card, or that a
// keyboard-wedge scanner types (ParsePayload of <zarn/scan.h>).
//
// The payload is a header, subfile designators, then the subfiles:
//
//   @ LF RS CR                 compliance indicator and the three separators
//   ANSI  or AAMVA             the file type (five characters)
//   IIN                        the issuer's identification number, 6 digits
//   version                    2 digits, 00 to 10
//   jurisdiction version       2 digits (not in the headers of 00 and 01)
//   number of entries          2 digits
//   designators               per subfile: its type (2 characters), its
//                              offset and length (4 digits each), counted
//                              from the '@'
//   subfiles                   each its type ("DL", "ID", "ZF"), then its
//                              elements, each a 3-letter identifier and its
//                              value ended by LF, the last ended by CR
//
// Departures that real cards and scanners make are read past with a warning:
// other separators or none, offsets and lengths that do not add up (the
// subfiles are then found by their types), lower case, trailing blanks,
// unknown elements, bytes outside printable ASCII (kept as '?'), dates
// written the other way round. Only a text that cannot be a payload at all
// gives an error.
#pragma once

#include <zarn/scan.h>

#include <cstddef>
#include <string_view>

namespace zarn {

// The longest text read as a payload: a PDF417 symbol holds at most about
// 2 KB, so anything far longer is no payload.
inline constexpr std::size_t kMaxPayloadBytes = 65536;
// How far into the text the compliance indicator '@' is looked for: a
// scanner may send a prefix of its own first.
inline constexpr std::size_t kIndicatorSearchBytes = 32;
// At most this many warnings are kept; a last one says that more were left out.
inline constexpr std::size_t kMaxPayloadWarnings = 64;

}  // namespace zarn
