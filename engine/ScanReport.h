// The text that tells what a licence's barcode says and what the licence
// check concludes of it: the lines that `zarn scan` writes and that the
// scan screen shows and echoes in its report block.
//
//   Jurisdiction:   Florida (FL), IIN 636010
//   Last name:      SMITH
//   First name:     JOHN
//   Middle name:    A
//   Birth date:     1960-07-15
//   Sex:            M
//   Number:         S530-460-60-255
//   Issue date:     2015-01-02
//   Expiry date:    2023-07-15
//   Card:           version 08, jurisdiction version 01
//   Checks:
//     holder: consistent
//       last-name code: S530 in the number, S530 from the holder (same)
//       ...
//     formats: consistent
//       fits 1 letter + 12 digits (13 characters)
//     ...
//   Warnings:
//     the header gives 2 subfiles and the payload holds 1
//   Verdict:        consistent
//
// Every line is at most kScanReportWidth characters; a longer text is
// wrapped at blanks onto lines indented under its start. Dates are written
// year-month-day whatever order the card uses.
#pragma once

#include <zarn/scan.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zarn {

// The width of the report block the lines go into.
inline constexpr std::size_t kScanReportWidth = 66;
// The width of the captions ("Jurisdiction:   ").
inline constexpr std::size_t kScanCaptionWidth = 16;

// The lines, without line ends, in code page 437: the check must come from a
// LicenceChecker made with TextEncoding::Cp437 (the payload's texts are
// ASCII). A payload that could not be read, or a check that could not run
// for a data file, gives the reason and the verdict only.
std::vector<std::string> ScanReportLines(const Payload& payload, const LicenceCheck& check);

// A day as the report writes it, "1960-07-15"; "not given" when unknown.
std::string ScanDateText(const CardDate& date);

// `text` cut at blanks into lines of at most `width` characters, the first
// after `first`, the others after `indent` (both counted in the width). A
// word longer than a line is cut.
std::vector<std::string> WrapScanText(std::string_view first, std::string_view indent, std::string_view text,
                                      std::size_t width = kScanReportWidth);

}  // namespace zarn
