#include "cli/ResultFormat.h"

#include "base/ByteScan.h"
#include "base/Csv.h"
#include "base/Json.h"
#include "cli/TextEdge.h"
#include "engine/FieldNames.h"

namespace zarn {

void AppendResultText(std::string& out, const EntryScreen& screen, bool raw) {
  const MemoryForm& form = screen.Form();
  for (int i = 0; i < kFieldCount; ++i) {
    if (!form.LabelVisible(i)) continue;
    AppendOutsideText(out, form.LabelAt(i).caption, raw);
    out += ' ';
    AppendOutsideText(out, form.FieldAt(i).text, raw);
    out += '\n';
  }
}

namespace {

// Appends outside text as a JSON string; `scratch` holds a converted text.
void AppendJsonOutsideText(std::string& out, std::string_view cp437, bool raw, std::string& scratch) {
  if (raw || bytescan::AllPrintable(cp437)) {  // nothing to convert
    AppendJsonString(out, cp437);
    return;
  }
  scratch.clear();
  AppendOutsideText(scratch, cp437, raw);
  AppendJsonString(out, scratch);
}

}  // namespace

void AppendResultJson(std::string& out, const EntryScreen& screen, const RunOutcome& outcome, bool raw,
                      long line) {
  const MemoryForm& form = screen.Form();
  std::string scratch;
  out += '{';
  if (line > 0) {
    out += "\"line\":";
    out += std::to_string(line);
    out += ',';
  }
  out += "\"entry\":";
  AppendJsonString(out, screen.GetEntry().text);
  out += ",\"fields\":{";
  bool first = true;
  for (int i = 0; i < kFieldCount; ++i) {
    if (!form.LabelVisible(i)) continue;
    if (!first) out += ',';
    first = false;
    AppendJsonOutsideText(out, CaptionKey(form.LabelAt(i).caption), raw, scratch);
    out += ':';
    AppendJsonOutsideText(out, form.FieldAt(i).text, raw, scratch);
  }
  out += "},\"marker\":";
  out += outcome.marker ? "true" : "false";
  out += ",\"bell\":";
  out += outcome.bell ? "true" : "false";
  out += '}';
}

void AppendCsvHeader(std::string& out, const EntryScreen& screen) {
  bool first = true;
  for (const ScreenField& field : screen.Fields()) {
    if (!first) out += ',';
    first = false;
    AppendCsvField(out, field.name);
  }
  out += '\n';
}

void AppendResultCsv(std::string& out, const EntryScreen& screen, bool raw) {
  const MemoryForm& form = screen.Form();
  bool first = true;
  for (const ScreenField& field : screen.Fields()) {
    if (!first) out += ',';
    first = false;
    if (!form.LabelVisible(field.index)) continue;
    const std::string& text = form.FieldAt(field.index).text;
    if (!raw && bytescan::AllPrintableExcept<',', '"'>(text)) {
      out += text;  // the common case: nothing to convert, nothing to quote
    } else if (CsvNeedsQuotes(text)) {
      // The bytes that call for quotes are the same in code page 437 and
      // in UTF-8, so the text is converted first and quoted afterwards.
      AppendCsvField(out, OutsideText(text, raw));
    } else {
      AppendOutsideText(out, text, raw);
    }
  }
  out += '\n';
}

}  // namespace zarn
