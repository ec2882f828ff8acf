// How the command line writes what scan found on a licence barcode (zarn
// scan --format json and batch --mode scan --format jsonl): one JSON object
// of the card's payload and the checks of its licence number.
#pragma once

#include <zarn/scan.h>
#include <zarn/zarn.h>

#include <string>
#include <string_view>

namespace zarn {

// A verdict by name: "consistent", "inconsistent", "cannot-tell".
std::string_view ScanOutcome(ScanVerdict verdict);

// The entry of the jurisdiction that the card's issuer number names; an
// EntryInfo of empty texts when it names none.
EntryInfo ScanEntry(const LicenceCheck& check);

// A day as JSON: "1960-07-15", or null when the card gives none.
void AppendJsonDate(std::string& out, const CardDate& date);

// {AppendJsonHead's members (the entry of the issuer's jurisdiction, "ok"
// when consistent, the verdict as outcome), "reason" unless consistent,
// "file" when given, "verdict", "iin", "jurisdiction", "file-type",
// "version", "jurisdiction-version", "license-number", "holder": {names,
// truncation, sex, date of birth}, "dates", "address-jurisdiction",
// "checks": [{"name", "verdict", "reason", "parts"}...], "warnings",
// "subfiles": [{"type", "offset", "length"}...], "elements": [{"id",
// "name", "value", "subfile"}...]}; with line > 0 it starts with "line".
// The check must be of a payload that was read (no payloadError or
// fileError). No line end.
void AppendScanJson(std::string& out, const EntryInfo& entry, const Payload& payload,
                    const LicenceCheck& check, std::string_view file, bool raw, long line = 0);

// The object of a batch line left out (--keep-refused): {"line", "entry":
// "", "code": "", "ok": false, "outcome": "bad-input", "input", "reason"},
// where input is the line as it was given (outside text already).
void AppendScanRefusedJson(std::string& out, long line, std::string_view input, std::string_view reason);

}  // namespace zarn
