// batch --mode decode: each row's number read back by a decoder of the
// thread's own, written as decode writes it.
#pragma once

#include <memory>

#include "calculators/LicenceDecoder.h"
#include "cli/BatchModeRunner.h"

namespace zarn {

class BatchDecodeRunner final : public BatchModeRunner {
 public:
  // The decoder must have been opened.
  BatchDecodeRunner(EntryInfo entry, std::unique_ptr<LicenceDecoder> decoder);

 private:
  bool RunRow(const BatchPlan& plan, long line, std::span<const std::string_view> fields,
              std::string_view number, BatchChunk& chunk) override;

  std::unique_ptr<LicenceDecoder> decoder_;
  DecodedLicence decoded_;  // of the present row, kept so that its strings and lists are reused
};

}  // namespace zarn
