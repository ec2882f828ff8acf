// How the command line writes a verification (zarn verify and batch --mode
// verify): "Caption: text" lines, one JSON object, or the columns that a
// batch row adds to its input.
#pragma once

#include <string>
#include <string_view>

#include "engine/LicenceVerifier.h"

namespace zarn {

// "License Number:", "Computed:", a line for each part ("Birth Year:
// differs (given 61, computed 60)") and "Match: yes" or "Match: no (...)".
void AppendVerificationText(std::string& out, std::string_view number, const Verification& verification,
                            bool raw);

// A part's result as a JSON name: "same", "differs", "missing", "not-given"
// or "not-computed".
std::string_view PartResultName(PartCheck::Result result);

// What a verification gave, by name: "match", "mismatch" (a part differs,
// is missing or not given), or "no-number" when the fields give no number
// to compare (with a reason).
std::string_view VerificationOutcome(const Verification& verification);

// {AppendJsonHead's members ("ok" on a match), "license-number", "computed",
// "match", "parts": [{"part", "given", "computed", "result"}...], "differs":
// [...]}, or "reason" in place of the parts when nothing was compared; with
// line > 0 it starts with "line". A part's result is "same", "differs",
// "missing", "not-given" or "not-computed". No line end.
void AppendVerificationJson(std::string& out, const EntryInfo& entry, std::string_view number,
                            const Verification& verification, bool raw, long line = 0);

// The CSV columns after the input's: computed, match (yes or no), differs
// (the part names joined by ';', or the reason). Each begins with a comma;
// no line end.
inline constexpr char kVerificationCsvHeader[] = ",computed,match,differs";
void AppendVerificationCsv(std::string& out, const Verification& verification, bool raw);

}  // namespace zarn
