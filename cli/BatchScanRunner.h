// batch --mode scan: each line of the list is a file to scan (a payload
// text or a PNG or JPEG picture of the barcode) or, when it begins with '@',
// a payload written on one line with its separators escaped; each gives a
// CSV row or a JSON line of the card and its checks. A line whose file
// cannot be read, holds no barcode or no payload is left out with its
// message (status 3), or kept with its reason under --keep-refused.
#pragma once

#include <zarn/scan.h>
#include <zarn/zarn.h>

#include <string>
#include <string_view>
#include <vector>

#include "cli/BatchPieceRunner.h"

namespace zarn {

class BatchScanRunner final : public BatchPieceRunner {
 public:
  // checker: Ready(), used by this runner alone; startDirectory: where the
  // list's relative file names are taken from.
  BatchScanRunner(LicenceChecker checker, std::string startDirectory);

  void Run(const BatchPlan& plan, BatchChunk& chunk) override;

 private:
  // False after a data file failed.
  bool RunLine(const BatchPlan& plan, long line, std::string_view text, BatchChunk& chunk);
  void LeaveOut(const BatchPlan& plan, long line, std::string_view input, std::string_view why, int status,
                BatchChunk& chunk);

  LicenceChecker checker_;
  std::string startDirectory_;
  std::vector<std::string_view> fields_;  // of the present record
  std::string bytes_;                     // of the present file
  std::string text_;                      // the present payload
  std::string row_;
  Payload payload_;     // the present card
  LicenceCheck check_;  // and its check
};

}  // namespace zarn
