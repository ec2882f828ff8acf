// How the command line writes the fields of an entry screen after a compute
// step: as "Caption text" lines, as one JSON object, or as one CSV row. The
// single computation of `zarn calc` comes as the library's Result; the rows of
// a batch come from the entry screen itself.
#pragma once

#include <zarn/zarn.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/OutputBuffer.h"
#include "engine/EntryScreen.h"

namespace zarn {

// Every visible row as its caption, a blank and its field's text, one a line.
void AppendResultText(std::string& out, const Result& result, bool raw);

// The object of a computation: {"entry": list text, "code": entry code, "ok":
// whether it is a result (status 0), "outcome": OutcomeName, "fields":
// {field name: text, ...} of every visible row, "marker": ..., "bell": ...};
// with line > 0 the object starts with "line": line. No line end.
void AppendResultJson(std::string& out, const Result& result, bool raw);
void AppendResultJson(std::string& out, const EntryScreen& screen, const RunOutcome& outcome, bool raw,
                      long line = 0);

// The same for rows given as field names and texts.
struct NamedText {
  std::string_view name;
  std::string_view text;
};
void AppendResultJson(std::string& out, const EntryInfo& entry, std::span<const NamedText> rows,
                      const RunOutcome& outcome, bool raw, long line);

// The header row of AppendResultCsv: the field names, LF at the end.
void AppendCsvHeader(std::string& out, const EntryScreen& screen);
// The texts of the fields of set-up, in their order (empty for a row that
// is hidden now), LF at the end.
void AppendResultCsv(OutputBuffer& out, const EntryScreen& screen, bool raw);
// A CSV row of the texts, converted and quoted as they need, LF at the end.
void AppendCsvTexts(OutputBuffer& out, std::span<const std::string_view> texts, bool raw);

// A row that could not be run, as batch --keep-refused writes it: `given`
// holds, for each field of screen.Fields(), the outside text the row gave
// it (empty for none). As a CSV row of AppendResultCsv's columns, or as an
// object of AppendResultJson's form with the line, "ok": false, "outcome":
// "bad-input", no marker, no bell; no line end and no reason yet.
void AppendRefusedCsv(std::string& out, const EntryScreen& screen, const std::vector<std::string>& given);
void AppendRefusedJson(std::string& out, const EntryScreen& screen, const std::vector<std::string>& given,
                       long line);

// The outcome name of a batch row left out because its input cannot be used.
inline constexpr char kBadInputOutcome[] = "bad-input";

// Adds the reason of a refused row to the row or object just appended: in
// CSV the error column (empty for a row that ran), in JSON a "reason"
// member (none for a row that ran). The reason is UTF-8.
void AppendErrorColumn(std::string& out, std::string_view reason, bool json);

}  // namespace zarn
