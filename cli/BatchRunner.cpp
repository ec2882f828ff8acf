#include "cli/BatchRunner.h"

#include <algorithm>
#include <charconv>

#include "base/ByteScan.h"
#include "cli/ResultFormat.h"
#include "cli/TextEdge.h"

namespace zarn {
namespace {

void AppendNumber(std::string& out, long n) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  out.append(digits, end);
}

// Leaves the row out: its message, and the status of a row without a result.
bool LeaveOut(BatchChunk& chunk, long line, std::string_view why) {
  AppendRowMessage(chunk.err, line, why);
  chunk.worst = std::max(chunk.worst, kExitNoResult);
  return true;
}

// The empty error column of a CSV row that ran, after its other columns.
void AppendEmptyErrorColumn(OutputBuffer& out) {
  out.DropLast();  // the row's line feed
  out.Append(",\n");
}

}  // namespace

bool BatchRunner::RunNumber(const BatchPlan& plan, long line, BatchChunk& chunk) {
  const std::string_view* typed[kFieldCount] = {};
  for (const FieldText& text : texts_) typed[text.index] = &text.text;
  const EntryScreen::NumberRun run =
      screen_.RunNumber(typed[NumberValidator::kNumberField], typed[NumberValidator::kResultField]);
  chunk.worst = std::max(chunk.worst, run.outcome.Status());
  ++chunk.rowsOut;
  // The two rows of the screen, in the order of its fields.
  const std::vector<ScreenField>& fields = screen_.Fields();
  if (plan.json) {
    const CaptionedText rows[] = {{fields[0].caption, run.number}, {fields[1].caption, run.result}};
    row_.clear();
    AppendResultJson(row_, screen_.GetEntry().text, rows, run.outcome, plan.raw, line);
    if (plan.keepRefused) AppendErrorColumn(row_, {}, true);
    row_ += '\n';
    chunk.out.Append(row_);
  } else {
    const std::string_view texts[] = {run.number, run.result};
    AppendCsvTexts(chunk.out, texts, plan.raw);
    if (plan.keepRefused) AppendEmptyErrorColumn(chunk.out);
  }
  return true;
}

void AppendRowMessage(std::string& err, long line, std::string_view message) {
  err += "zarn: line ";
  AppendNumber(err, line);
  err += ": ";
  err += message;
  err += '\n';
}

void BatchRunner::Run(const BatchPlan& plan, BatchChunk& chunk) {
  texts_.resize(plan.columns.size());
  decoded_.resize(plan.columns.size());
  VisitRecords(chunk, fields_,
               [&](long line, const std::string* readError, std::span<const std::string_view> fields) {
                 return RunRecord(plan, line, readError, fields, chunk);
               });
}

bool BatchRunner::RunRecord(const BatchPlan& plan, long line, const std::string* readError,
                            std::span<const std::string_view> fields, BatchChunk& chunk) {
  // With --keep-refused a refused row is written all the same. The reason
  // in its error column is the message's, but the same whether the header
  // or --columns named the columns, so that the pieces of a file give what
  // the whole file gives.
  const auto leaveOut = [&](std::string_view why, std::string_view column = {}) {
    if (plan.keepRefused) AppendRefused(plan, line, readError, fields, column.empty() ? why : column, chunk);
    return LeaveOut(chunk, line, why);
  };
  if (readError != nullptr) return leaveOut(*readError);
  const std::size_t columns = plan.columns.size();
  if (fields.size() != columns) {
    std::string why;
    AppendNumber(why, static_cast<long>(fields.size()));
    why += fields.size() == 1 ? " field" : " fields";
    std::string column = why;
    why += plan.headerless ? ", --columns names " : ", the header has ";
    AppendNumber(why, static_cast<long>(columns));
    column += ", ";
    AppendNumber(column, static_cast<long>(columns));
    column += " expected";
    return leaveOut(why, column);
  }
  for (std::size_t c = 0; c < columns; ++c) {
    const ScreenField& field = plan.columns[c];
    std::string_view text = fields[c];
    // Printable ASCII that fits is taken as it stands, in either code: it
    // converts to itself and the keyboard types every character of it.
    if (text.size() > static_cast<std::size_t>(field.capacity) || !bytescan::AllPrintable(text)) {
      std::string error = DecodeOutsideText(text, plan.raw, decoded_[c]);
      if (error.empty()) error = EntryScreen::TypingError(field, decoded_[c]);
      if (!error.empty()) return leaveOut(field.name + ": " + error);
      text = decoded_[c];
    }
    texts_[c] = {field.index, text};
  }
  if (screen_.RunsNumbersAlone()) return RunNumber(plan, line, chunk);
  const RunOutcome outcome = screen_.Run(std::span<const FieldText>(texts_), plan.enterField);
  if (outcome.fileError) {
    chunk.fileError = true;
    chunk.fileErrorMessage = screen_.FileErrorMessage();
    return false;
  }
  chunk.worst = std::max(chunk.worst, outcome.Status());
  ++chunk.rowsOut;
  if (plan.json) {
    row_.clear();
    AppendResultJson(row_, screen_, outcome, plan.raw, line);
    if (plan.keepRefused) AppendErrorColumn(row_, {}, true);
    row_ += '\n';
    chunk.out.Append(row_);
  } else {
    AppendResultCsv(chunk.out, screen_, plan.raw);
    if (plan.keepRefused) AppendEmptyErrorColumn(chunk.out);
  }
  return true;
}

void BatchRunner::AppendRefused(const BatchPlan& plan, long line, const std::string* readError,
                                std::span<const std::string_view> fields, std::string_view reason,
                                BatchChunk& chunk) {
  // The values the row gave, each under the field its column fills; a row
  // that could not be read gave none.
  const std::vector<ScreenField>& screenFields = screen_.Fields();
  given_.assign(screenFields.size(), std::string());
  const std::size_t columns = readError != nullptr ? 0 : std::min(fields.size(), plan.columns.size());
  for (std::size_t c = 0; c < columns; ++c) {
    for (std::size_t k = 0; k < screenFields.size(); ++k) {
      if (screenFields[k].index == plan.columns[c].index) {
        given_[k] = EchoedOutsideText(fields[c], plan.raw);
      }
    }
  }
  row_.clear();
  if (plan.json) {
    AppendRefusedJson(row_, screen_, given_, line);
    AppendErrorColumn(row_, EchoedOutsideText(reason, plan.raw), true);
    row_ += '\n';
  } else {
    AppendRefusedCsv(row_, screen_, given_);
    AppendErrorColumn(row_, EchoedOutsideText(reason, plan.raw), false);
  }
  chunk.out.Append(row_);
  ++chunk.rowsOut;
}

}  // namespace zarn
