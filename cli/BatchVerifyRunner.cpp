#include "cli/BatchVerifyRunner.h"

#include <algorithm>

#include "base/ByteScan.h"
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
  // Printable ASCII that fits is taken as it stands, in either code: it
  // converts to itself and the keyboard types every character of it.
  person_.resize(plan.columns.size());
  decoded_.resize(plan.columns.size());
  std::size_t count = 0;
  for (std::size_t c = 0; c < plan.columns.size(); ++c) {
    if (c == plan.numberColumn) continue;
    const ScreenField& field = plan.columns[c];
    std::string_view text = fields[c];
    if (text.size() > static_cast<std::size_t>(field.capacity) || !bytescan::AllPrintable(text)) {
      std::string error = DecodeOutsideText(text, plan.raw, decoded_[c]);
      if (error.empty()) error = EntryScreen::TypingError(field, decoded_[c]);
      if (!error.empty()) return LeaveOut(plan, line, nullptr, fields, field.name + ": " + error, chunk);
      text = decoded_[c];
    }
    person_[count++] = {field.index, text};
  }
  Verification& verification = verification_;
  verifier_->Verify(std::span<const FieldText>(person_.data(), count), number, verification);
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
