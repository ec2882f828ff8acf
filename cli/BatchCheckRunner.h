// batch --mode check: which published formats each row's number fits,
// written as check writes it. The format table is read once and shared,
// read only, by the runners of every thread.
#pragma once

#include <zarn/zarn.h>

#include "cli/BatchModeRunner.h"

namespace zarn {

class BatchCheckRunner final : public BatchModeRunner {
 public:
  // The checker and the formats (of one of its jurisdictions) must outlive
  // the runner.
  BatchCheckRunner(EntryInfo entry, const FormatChecker& checker, const JurisdictionFormatsInfo& formats);

  // The columns of a CSV row after the number: shape, fits, formats.
  static constexpr std::size_t kResultColumns = 3;

 private:
  bool RunRow(const BatchPlan& plan, long line, std::span<const std::string_view> fields,
              std::string_view number, BatchChunk& chunk) override;

  const FormatChecker& checker_;
  const JurisdictionFormatsInfo& formats_;
  FormatCheck check_;  // of the present row, kept so that its strings are reused
};

}  // namespace zarn
