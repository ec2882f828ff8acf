#include "cli/BatchDecodeRunner.h"

#include <algorithm>
#include <bit>

#include "cli/DecodedFormat.h"
#include "engine/EntryScreen.h"

namespace zarn {

// The result columns of a CSV row: one per item the numbers tell, and the
// reason.
BatchDecodeRunner::BatchDecodeRunner(EntryInfo entry, std::unique_ptr<LicenceDecoder> decoder)
    : BatchModeRunner(std::move(entry), false, static_cast<std::size_t>(std::popcount(decoder->Parts())) + 1),
      decoder_(std::move(decoder)) {}

bool BatchDecodeRunner::RunRow(const BatchPlan& plan, long line, std::span<const std::string_view>,
                               std::string_view number, BatchChunk& chunk) {
  DecodedLicence& decoded = decoded_;
  decoder_->DecodeInto(number, decoded);
  if (decoded.fileError) {
    chunk.fileError = true;
    chunk.fileErrorMessage = decoded.reason;
    return false;
  }
  chunk.worst = std::max(chunk.worst, decoded.Complete() ? kExitResult : kExitNoResult);
  row_.clear();
  if (plan.json) {
    AppendDecodedJson(row_, Entry(), number, decoded, plan.raw, line);
  } else {
    AppendDecodedCsv(row_, number, decoded, plan.raw);
  }
  WriteRow(plan, chunk);
  return true;
}

}  // namespace zarn
