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
  const auto leaveOut = [&chunk, line](const std::string& why) {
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
    return leaveOut(std::to_string(count) + (count == 1 ? " field" : " fields") + ", the header has " +
                    std::to_string(columns));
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
    chunk.out += '\n';
  } else {
    AppendResultCsv(chunk.out, screen_, plan.raw);
  }
  return true;
}

}  // namespace zarn
