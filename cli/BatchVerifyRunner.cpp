#include "cli/BatchVerifyRunner.h"

#include <algorithm>

#include "base/ByteScan.h"
#include "base/Csv.h"
#include "cli/TextEdge.h"
#include "cli/VerificationFormat.h"

namespace zarn {
namespace {

// Appends the fields as CSV fields joined by commas. Fields that stand in
// the input one after the other, a comma between each two, and of which
// none holds a comma, a quote or a line end, are that text itself: it goes
// in at once.
void AppendEchoedFields(std::string& out, std::span<const std::string_view> fields) {
  if (fields.empty()) return;
  const char* const begin = fields.front().data();
  const char* const end = fields.back().data() + fields.back().size();
  bool joined = begin != nullptr && end >= begin;
  for (std::size_t c = 1; joined && c < fields.size(); ++c) {
    const char* const after = fields[c - 1].data() + fields[c - 1].size();
    joined = fields[c].data() == after + 1 && *after == ',';
  }
  if (joined) {
    const std::string_view text(begin, static_cast<std::size_t>(end - begin));
    if (bytescan::FindAny<'"', '\r', '\n'>(text) == text.size() &&
        bytescan::Count(text, ',') == fields.size() - 1) {
      out += text;
      return;
    }
  }
  for (std::size_t c = 0; c < fields.size(); ++c) {
    if (c > 0) out += ',';
    AppendCsvField(out, fields[c]);
  }
}

}  // namespace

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
    AppendEchoedFields(row_, fields);
    AppendVerificationCsv(row_, verification, plan.raw);
    row_ += '\n';
  }
  WriteRow(plan, chunk);
  return true;
}

}  // namespace zarn
