// How the command line writes which published formats a licence number
// fits (zarn check and batch --mode check): lines of text, one
// JSON object, or one CSV row.
#pragma once

#include <zarn/licence.h>
#include <zarn/zarn.h>

#include <string>
#include <string_view>
#include <vector>

namespace zarn {

// The number and its shape, a line for each format ("fits" or "no", its
// text and its sources), how many it fits, and the sources named.
void AppendFormatCheckText(std::string& out, std::string_view entry, std::string_view number,
                           const FormatCheck& check, bool raw);

// What a format check gave, by name: "fits" (at least one format) or
// "fits-none".
std::string_view FormatCheckOutcome(const FormatCheck& check);

// {AppendJsonHead's members ("ok" when it fits one), "license-number",
// "shape", "fits", "formats": [{"format", "pattern", "sources", "fits"}...],
// "sources": {KEY: {"title", "url"}...}}; with line > 0 it starts with
// "line". No line end.
void AppendFormatCheckJson(std::string& out, const EntryInfo& entry, std::string_view number,
                           const FormatCheck& check, bool raw, long line = 0);

// license-number, shape, fits (yes or no), formats (the texts of those it
// fits, joined by "; ").
inline constexpr char kFormatCheckCsvHeader[] = "license-number,shape,fits,formats\n";
void AppendFormatCheckCsv(std::string& out, std::string_view number, const FormatCheck& check, bool raw);

}  // namespace zarn
