#include "cli/BatchRunner.h"

#include <algorithm>

#include "cli/ResultFormat.h"
#include "cli/TextEdge.h"

namespace zarn {

void BatchRunner::Run(const BatchPlan& plan, BatchChunk& chunk) {
  inputs_.resize(plan.columns.size());
  VisitRecords(chunk, [&](long line, const std::string* readError, const CsvFields& fields, std::size_t first,
                          std::size_t count) {
    return RunRecord(plan, line, readError, fields, first, count, chunk);
  });
}

bool BatchRunner::RunRecord(const BatchPlan& plan, long line, const std::string* readError,
                            const CsvFields& fields, std::size_t first, std::size_t count,
                            BatchChunk& chunk) {
  // The reason in the error column is the message's, but the same whether
  // the header or --columns named the columns, so that the pieces of a file
  // give what the whole file gives.
  const auto leaveOut = [&](const std::string& why, std::string_view column = {}) {
    if (plan.keepRefused)
      AppendRefused(plan, line, readError, fields, first, count, column.empty() ? why : column, chunk);
    chunk.messages += "zarn: line ";
    chunk.messages += std::to_string(line);
    chunk.messages += ": ";
    chunk.messages += why;
    chunk.messages += '\n';
    chunk.worst = std::max(chunk.worst, kExitNoResult);
    return true;
  };
  if (readError != nullptr) return leaveOut(*readError);
  const std::size_t columns = plan.columns.size();
  if (count != columns) {
    const std::string fieldCount = std::to_string(count) + (count == 1 ? " field" : " fields");
    return leaveOut(
        fieldCount + (plan.headerless ? ", --columns names " : ", the header has ") + std::to_string(columns),
        fieldCount + ", " + std::to_string(columns) + " expected");
  }
  for (std::size_t c = 0; c < columns; ++c) {
    const ScreenField& field = plan.columns[c];
    inputs_[c].index = field.index;
    std::string error = DecodeOutsideText(fields[first + c], plan.raw, inputs_[c].text);
    if (error.empty()) error = EntryScreen::TypingError(field, inputs_[c].text);
    if (!error.empty()) return leaveOut(field.name + ": " + error);
  }
  const RunOutcome outcome = screen_.Run(inputs_, plan.enterField);
  if (outcome.fileError) {
    chunk.fileError = true;
    chunk.fileErrorMessage = screen_.FileErrorMessage();
    return false;
  }
  chunk.worst = std::max(chunk.worst, outcome.Status());
  ++chunk.rowsOut;
  if (plan.json) {
    AppendResultJson(chunk.out, screen_, outcome, plan.raw, line);
    if (plan.keepRefused) AppendErrorColumn(chunk.out, {}, true);
    chunk.out += '\n';
  } else {
    AppendResultCsv(chunk.out, screen_, plan.raw);
    if (plan.keepRefused) AppendErrorColumn(chunk.out, {}, false);
  }
  return true;
}

void BatchRunner::AppendRefused(const BatchPlan& plan, long line, const std::string* readError,
                                const CsvFields& fields, std::size_t first, std::size_t count,
                                std::string_view reason, BatchChunk& chunk) {
  // The values the row gave, each under the field its column fills; a row
  // that could not be read gave none.
  const std::vector<ScreenField>& screenFields = screen_.Fields();
  given_.assign(screenFields.size(), std::string());
  const std::size_t columns = readError != nullptr ? 0 : std::min(count, plan.columns.size());
  for (std::size_t c = 0; c < columns; ++c) {
    for (std::size_t k = 0; k < screenFields.size(); ++k) {
      if (screenFields[k].index == plan.columns[c].index) {
        given_[k] = EchoedOutsideText(fields[first + c], plan.raw);
      }
    }
  }
  if (plan.json) {
    AppendRefusedJson(chunk.out, screen_, given_, line);
    AppendErrorColumn(chunk.out, EchoedOutsideText(reason, plan.raw), true);
    chunk.out += '\n';
  } else {
    AppendRefusedCsv(chunk.out, screen_, given_);
    AppendErrorColumn(chunk.out, EchoedOutsideText(reason, plan.raw), false);
  }
  ++chunk.rowsOut;
}

}  // namespace zarn
