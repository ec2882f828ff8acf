#include "cli/BatchVerifyRunner.h"

#include <algorithm>

#include "base/Csv.h"
#include "cli/TextEdge.h"
#include "cli/VerificationFormat.h"

namespace zarn {

BatchVerifyRunner::BatchVerifyRunner(EntryInfo entry, std::unique_ptr<LicenceVerifier> verifier)
    : BatchModeRunner(std::move(entry), true, kResultColumns), verifier_(std::move(verifier)) {}

bool BatchVerifyRunner::RunRow(const BatchPlan& plan, long line, std::span<const std::string_view> fields,
                               std::string_view number, BatchChunk& chunk) {
  // The person's fields, converted and checked as typing would take them,
  // in the order of the columns; the first that fails leaves the row out.
  person_.resize(plan.columns.size());
  std::size_t count = 0;
  for (std::size_t c = 0; c < plan.columns.size(); ++c) {
    if (c == plan.numberColumn) continue;
    const ScreenField& field = plan.columns[c];
    FieldInput& input = person_[count++];
    input.index = field.index;
    std::string error = DecodeOutsideText(fields[c], plan.raw, input.text);
    if (error.empty()) error = EntryScreen::TypingError(field, input.text);
    if (!error.empty()) return LeaveOut(plan, line, nullptr, fields, field.name + ": " + error, chunk);
  }
  person_.resize(count);
  const Verification verification = verifier_->Verify(person_, number);
  if (verification.fileError) {
    chunk.fileError = true;
    chunk.fileErrorMessage = verification.reason;
    return false;
  }
  chunk.worst = std::max(chunk.worst, verification.match ? kExitResult : kExitNoResult);
  row_.clear();
  if (plan.json) {
    AppendVerificationJson(row_, Entry(), number, verification, plan.raw, line);
  } else {
    // The input's columns as they came, then the comparison.
    for (std::size_t c = 0; c < fields.size(); ++c) {
      if (c > 0) row_ += ',';
      AppendCsvField(row_, fields[c]);
    }
    AppendVerificationCsv(row_, verification, plan.raw);
    row_ += '\n';
  }
  WriteRow(plan, chunk);
  return true;
}

}  // namespace zarn
