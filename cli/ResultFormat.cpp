#include "cli/ResultFormat.h"

#include <array>
#include <cstring>

#include "base/ByteScan.h"
#include "base/Csv.h"
#include "base/Json.h"
#include "cli/JsonHead.h"
#include "cli/TextEdge.h"
#include "compute/EntryTable.h"
#include "engine/FieldNames.h"

namespace zarn {

void AppendResultText(std::string& out, const Result& result, bool raw) {
  for (const FieldValue& field : result.fields) {
    AppendOutsideText(out, field.caption, raw);
    out += ' ';
    AppendOutsideText(out, field.text, raw);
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

// Appends a field name as a JSON key: the names of the screens' fields are
// plain ASCII; one made from another caption is converted as text is.
void AppendJsonName(std::string& out, std::string_view name, std::string& scratch) {
  if (bytescan::AllPrintableExcept<'"', '\\'>(name)) {
    out += '"';
    out += name;
    out += '"';
    return;
  }
  AppendJsonOutsideText(out, name, false, scratch);
}

// The JSON object of the rows that `forEachRow(row)` gives, each row called
// with its field name and text.
template <typename ForEachRow>
void AppendJsonObject(std::string& out, const EntryInfo& entry, ForEachRow forEachRow,
                      const RunOutcome& outcome, bool raw, long line) {
  std::string scratch;
  AppendJsonHead(out, entry, outcome.Status() == kExitResult, OutcomeName(outcome.outcome), line);
  out += ",\"fields\":{";
  bool first = true;
  forEachRow([&](std::string_view name, std::string_view text) {
    if (!first) out += ',';
    first = false;
    AppendJsonName(out, name, scratch);
    out += ':';
    AppendJsonOutsideText(out, text, raw, scratch);
  });
  out += "},\"marker\":";
  AppendJsonBool(out, outcome.marker);
  out += ",\"bell\":";
  AppendJsonBool(out, outcome.bell);
  out += '}';
}

// A library result as the outcome of a run.
RunOutcome OutcomeOf(const Result& result) {
  RunOutcome outcome;
  outcome.marker = result.marker;
  outcome.bell = result.bell;
  outcome.failedCheck = result.failedCheck;
  outcome.fileError = result.fileError;
  outcome.outcome = result.outcome;
  return outcome;
}

}  // namespace

void AppendResultJson(std::string& out, const Result& result, bool raw) {
  const std::optional<EntryInfo> entry = FindListEntry(result.entry);
  if (!entry) return;  // a result names an entry of the list
  const auto forEachRow = [&result](const auto& row) {
    for (const FieldValue& field : result.fields) row(field.name, field.text);
  };
  AppendJsonObject(out, *entry, forEachRow, OutcomeOf(result), raw, 0);
}

void AppendResultJson(std::string& out, const EntryScreen& screen, const RunOutcome& outcome, bool raw,
                      long line) {
  const MemoryForm& form = screen.Form();
  const std::vector<ScreenField>& fields = screen.Fields();
  std::string madeName;
  const auto forEachRow = [&](const auto& row) {
    std::size_t k = 0;  // the fields come in index order
    for (int i = 0; i < kFieldCount; ++i) {
      if (!form.LabelVisible(i)) continue;
      while (k < fields.size() && fields[k].index < i) ++k;
      if (k < fields.size() && fields[k].index == i) {
        row(fields[k].name, form.FieldAt(i).text);
      } else {  // a row that set-up left hidden
        madeName = FieldName(form.LabelAt(i).caption);
        row(madeName, form.FieldAt(i).text);
      }
    }
  };
  AppendJsonObject(out, screen.Info(), forEachRow, outcome, raw, line);
}

void AppendResultJson(std::string& out, const EntryInfo& entry, std::span<const NamedText> rows,
                      const RunOutcome& outcome, bool raw, long line) {
  const auto forEachRow = [rows](const auto& row) {
    for (const NamedText& r : rows) row(r.name, r.text);
  };
  AppendJsonObject(out, entry, forEachRow, outcome, raw, line);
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

namespace {

// Whether the text goes into a CSV row as it stands.
bool PlainCsvText(std::string_view text, bool raw) {
  return raw ? !CsvNeedsQuotes(text) : bytescan::AllPrintableExcept<',', '"'>(text);
}

constexpr std::size_t kLongestRow = 4000;  // what the row scan takes

// Converts the `size` bytes written after the end of the output, in their
// place.
[[gnu::noinline]] void ConvertWritten(OutputBuffer& out, std::size_t size) {
  char few[64];  // the common case: a few bytes at the end of the row
  std::string many;
  char* bytes = few;
  if (size > sizeof few) {
    many.resize(size);
    bytes = many.data();
  }
  std::memcpy(bytes, out.Room(size), size);
  AppendConvertedText(out, std::string_view(bytes, size));
}

// The common row: texts without a comma, a double quote, a carriage return
// or a line feed, which go into the row unquoted; it is their bytes as they
// stand, but for those from the first byte outside printable ASCII on,
// which are converted unless raw. The texts are copied with a comma after
// each and the row is checked in one pass. When a text is not such, the
// plain texts before it stay, each with its comma: how many texts were
// written (all of them with the row's line feed).
std::size_t AppendPlainCsvTexts(OutputBuffer& out, std::span<const std::string_view> texts, bool raw) {
  std::size_t size = texts.size();  // the commas and the line feed
  for (const std::string_view text : texts) size += text.size();
  if (texts.empty() || size > kLongestRow) return 0;
  char* const row = out.Room(size + 16);  // the check reads whole blocks of sixteen
  char* at = row;
  for (const std::string_view text : texts) {
    at = OutputBuffer::Copy(at, text);
    *at++ = ',';
  }
  const bytescan::RowScan scan =
      bytescan::ScanSeparatedRow<',', '"', '\r', '\n'>(row, size - 1, texts.size() - 1);
  if (scan.separatedOnly) {
    if (raw || scan.firstOther == size - 1) {
      at[-1] = '\n';
      out.Commit(at);
    } else {
      // Commas and printable ASCII convert to themselves, so the rest of
      // the row converts as its texts would one by one.
      out.Commit(row + scan.firstOther);
      ConvertWritten(out, size - 1 - scan.firstOther);
      out.Append('\n');
    }
    return texts.size();
  }
  at = row;
  std::size_t plain = 0;
  while (bytescan::AllPrintableExcept<',', '"'>(std::string_view(at, texts[plain].size()))) {
    at += texts[plain++].size() + 1;
  }
  out.Commit(at);
  return plain;
}

}  // namespace

void AppendCsvTexts(OutputBuffer& out, std::span<const std::string_view> texts, bool raw) {
  const std::size_t plain = AppendPlainCsvTexts(out, texts, raw);
  if (plain == texts.size() && plain > 0) return;
  for (std::size_t k = plain; k < texts.size(); ++k) {
    if (k > plain) out.Append(',');
    const std::string_view text = texts[k];
    if (PlainCsvText(text, raw)) {
      out.Append(text);  // nothing to convert, nothing to quote
    } else if (CsvNeedsQuotes(text)) {
      // The bytes that call for quotes are the same in code page 437 and
      // in UTF-8, so the text is converted first and quoted afterwards.
      std::string quoted;
      AppendCsvField(quoted, OutsideText(text, raw));
      out.Append(quoted);
    } else {
      AppendOutsideText(out, text, raw);
    }
  }
  out.Append('\n');
}

void AppendRefusedCsv(std::string& out, const EntryScreen& screen, const std::vector<std::string>& given) {
  for (std::size_t k = 0; k < screen.Fields().size(); ++k) {
    if (k > 0) out += ',';
    if (k < given.size()) AppendCsvField(out, given[k]);
  }
  out += '\n';
}

void AppendRefusedJson(std::string& out, const EntryScreen& screen, const std::vector<std::string>& given,
                       long line) {
  AppendJsonHead(out, screen.Info(), false, kBadInputOutcome, line);
  out += ",\"fields\":{";
  for (std::size_t k = 0; k < screen.Fields().size(); ++k) {
    if (k > 0) out += ',';
    AppendJsonString(out, screen.Fields()[k].name);
    out += ':';
    AppendJsonString(out, k < given.size() ? given[k] : std::string());
  }
  out += "},\"marker\":false,\"bell\":false}";
}

void AppendErrorColumn(std::string& out, std::string_view reason, bool json) {
  if (json) {
    if (reason.empty()) return;  // a row that ran has no reason
    if (!out.empty() && out.back() == '}') out.pop_back();
    out += ",\"reason\":";
    AppendJsonString(out, reason);
    out += '}';
    return;
  }
  if (!out.empty() && out.back() == '\n') out.pop_back();
  out += ',';
  AppendCsvField(out, reason);
  out += '\n';
}

void AppendResultCsv(OutputBuffer& out, const EntryScreen& screen, bool raw) {
  const MemoryForm& form = screen.Form();
  std::array<std::string_view, kFieldCount> texts;
  std::size_t count = 0;
  for (const ScreenField& field : screen.Fields()) {
    // A row hidden now gives an empty field.
    texts[count++] = form.LabelVisible(field.index) ? std::string_view(form.FieldAt(field.index).text) : "";
  }
  AppendCsvTexts(out, std::span<const std::string_view>(texts.data(), count), raw);
}

}  // namespace zarn
