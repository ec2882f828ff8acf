#include "cli/BatchCheckRunner.h"

#include <algorithm>
#include <utility>

#include "cli/FormatCheck.h"
#include "engine/EntryScreen.h"

namespace zarn {

BatchCheckRunner::BatchCheckRunner(EntryInfo entry, const FormatChecker& checker,
                                   const JurisdictionFormatsInfo& formats)
    : BatchModeRunner(std::move(entry), false, kResultColumns), checker_(checker), formats_(formats) {}

bool BatchCheckRunner::RunRow(const BatchPlan& plan, long line, std::span<const std::string_view>,
                              std::string_view number, BatchChunk& chunk) {
  FormatCheck& check = check_;
  checker_.Check(formats_, number, check);
  chunk.worst = std::max(chunk.worst, check.FitsAny() ? kExitResult : kExitNoResult);
  row_.clear();
  if (plan.json) {
    AppendFormatCheckJson(row_, Entry(), number, check, plan.raw, line);
  } else {
    AppendFormatCheckCsv(row_, number, check, plan.raw);
  }
  WriteRow(plan, chunk);
  return true;
}

}  // namespace zarn
