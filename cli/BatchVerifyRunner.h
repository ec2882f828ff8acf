// batch --mode verify: each row's person run through a verifier of the
// thread's own and compared with the row's number; a CSV row gives the
// input's columns and the comparison, a JSON row what verify writes.
#pragma once

#include <memory>
#include <vector>

#include "cli/BatchModeRunner.h"
#include "engine/LicenceVerifier.h"

namespace zarn {

class BatchVerifyRunner final : public BatchModeRunner {
 public:
  // The verifier's screen must have opened.
  BatchVerifyRunner(EntryInfo entry, std::unique_ptr<LicenceVerifier> verifier);

  // The columns of a CSV row after the input's: computed, match, differs.
  static constexpr std::size_t kResultColumns = 3;

 private:
  bool RunRow(const BatchPlan& plan, long line, std::span<const std::string_view> fields,
              std::string_view number, BatchChunk& chunk) override;

  std::unique_ptr<LicenceVerifier> verifier_;
  std::vector<FieldText> person_;     // the row's fields, each as typing takes it
  std::vector<std::string> decoded_;  // by column: a field that had to be converted
  Verification verification_;         // of the present row, kept so that its strings are reused
};

}  // namespace zarn
