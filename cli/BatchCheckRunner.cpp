#include "cli/BatchCheckRunner.h"

#include <algorithm>

#include "cli/FormatCheck.h"
#include "engine/EntryScreen.h"

namespace zarn {

BatchCheckRunner::BatchCheckRunner(std::string_view entry, const LicenceFormatTable& table,
                                   const JurisdictionFormats& formats)
    : BatchModeRunner(entry, false, kResultColumns), table_(table), formats_(formats) {}

bool BatchCheckRunner::RunRow(const BatchPlan& plan, long line, std::span<const std::string_view>,
                              std::string_view number, BatchChunk& chunk) {
  const FormatCheck check = CheckFormats(formats_, number);
  chunk.worst = std::max(chunk.worst, check.FitsAny() ? kExitResult : kExitNoResult);
  row_.clear();
  if (plan.json) {
    AppendFormatCheckJson(row_, table_, Entry(), number, check, plan.raw, line);
  } else {
    AppendFormatCheckCsv(row_, number, check, plan.raw);
  }
  WriteRow(plan, chunk);
  return true;
}

}  // namespace zarn
