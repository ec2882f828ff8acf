// How the command line writes what a licence number tells (zarn decode and
// batch --mode decode): "Caption: text" lines, one JSON object, or one CSV
// row. The number is given as it was written (code page 437). An item that
// an unknown position of the number leaves unknown is "unknown" in text,
// null in JSON and empty in CSV.
#pragma once

#include <zarn/zarn.h>

#include <string>
#include <string_view>

#include "calculators/DecodedLicence.h"

namespace zarn {

// "License Number: ..." and a line for each item the entry's numbers tell,
// or a "Reason: ..." line when the number could not be read.
void AppendDecodedText(std::string& out, std::string_view number, const DecodedLicence& decoded, bool raw);

// What a decode gave, by name: "decoded" when the number was read whole,
// "partly-decoded" when an unknown position left some items unknown,
// "bad-licence" when it does not fit the entry's layout (with a reason).
std::string_view DecodedOutcome(const DecodedLicence& decoded);

// {AppendJsonHead's members ("ok" when decoded), "license-number", then the
// keys of the items ("last-name-code", "first-names", "middle-initials",
// "middle-names", "birth-year", "birth-month", "birth-day", "sex",
// "letters", "unknown", "year-of-issue", "social-security-number") that the
// entry's numbers tell, or "reason"}; with line > 0 it starts with "line".
// No line end.
void AppendDecodedJson(std::string& out, const EntryInfo& entry, std::string_view number,
                       const DecodedLicence& decoded, bool raw, long line = 0);

// The CSV header for the items of `parts`: license-number, the keys, reason.
void AppendDecodedCsvHeader(std::string& out, unsigned parts);
// One row; lists are joined by ';' ("unknown" gives the positions).
void AppendDecodedCsv(std::string& out, std::string_view number, const DecodedLicence& decoded, bool raw);

}  // namespace zarn
