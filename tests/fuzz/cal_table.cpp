// The California series table read from any bytes, then looked up.
//
// Input: the bytes of CAL.DAT, a NUL byte, then licence numbers, one a line
// (see FuzzSupport.h); each is entered and looked up in turn.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "calculators/CaliforniaCalculator.h"
#include "compute/EntryOps.h"
#include "compute/MemoryForm.h"

namespace {
constexpr std::size_t kMaxLookups = 16;
constexpr int kLicenceField = 1;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zarn::fuzz::EnterScratchDirectory();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const zarn::fuzz::FileAndLines input = zarn::fuzz::SplitFileAndLines(data, size);
  zarn::fuzz::WriteFile(zarn::kSeriesTableFile, input.file);

  zarn::MemoryForm form("California");
  zarn::CaliforniaCalculator calculator;
  if (!calculator.Setup(form)) return 0;
  for (std::size_t k = 0; k < input.lines.size() && k < kMaxLookups; ++k) {
    form.SetText(kLicenceField, input.lines[k]);
    form.SetFocus(kLicenceField);
    if (!calculator.Compute(form)) break;
    zarn::SelectActiveText(form);
  }
  return 0;
}
