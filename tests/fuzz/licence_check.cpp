// The licence check of any bytes read as a barcode's payload, and the scan
// report's lines of it. A check holds a verdict that agrees with its
// checks: inconsistent exactly when one of them is, and a reason whenever
// it is not consistent; every line of the report fits the report block.
//
// Input: the payload's bytes.
#include <zarn/zarn.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "engine/ScanReport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static zarn::LicenceChecker checker(zarn::fuzz::DataDir(), zarn::Options{zarn::TextEncoding::Cp437});
  if (!checker.Ready()) __builtin_trap();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const zarn::Payload payload = zarn::ParsePayload(text);
  const zarn::LicenceCheck check = checker.Check(payload);
  if (check.payloadError != !payload.Ok() || check.fileError) __builtin_trap();
  if (check.payloadError && !check.checks.empty()) __builtin_trap();
  bool inconsistent = false;
  for (const zarn::ScanCheck& c : check.checks) {
    if (c.name.empty()) __builtin_trap();
    if (c.verdict == zarn::ScanVerdict::Inconsistent) {
      inconsistent = true;
      if (c.reason.empty()) __builtin_trap();
    }
  }
  if (inconsistent != (check.verdict == zarn::ScanVerdict::Inconsistent)) __builtin_trap();
  if (check.verdict != zarn::ScanVerdict::Consistent && check.reason.empty()) __builtin_trap();
  if (check.verdict == zarn::ScanVerdict::Consistent && !check.reason.empty()) __builtin_trap();
  for (const std::string& line : zarn::ScanReportLines(payload, check)) {
    if (line.size() > zarn::kScanReportWidth) __builtin_trap();
  }
  return 0;
}
