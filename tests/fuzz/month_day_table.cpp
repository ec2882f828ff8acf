// The month-and-day table THREE.DAT read from any bytes: every code must be
// the little-endian pair at its place in the file, and the calculator runs on
// the table with the dates of the input's tail.
//
// Input: the bytes of THREE.DAT, a NUL byte, then dates of birth, one a line
// (see FuzzSupport.h). The table may hold NUL bytes; the last one splits.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "calculators/FirstNameNumber.h"
#include "calculators/MonthDayCodes.h"
#include "calculators/ThreeStateCalculator.h"
#include "compute/EntryOps.h"
#include "compute/EntryTable.h"
#include "compute/MemoryForm.h"

namespace {

constexpr std::size_t kMaxDates = 16;

void CheckTable(std::string_view file) {
  zarn::MonthDayTable table;
  const std::string error = table.Read(zarn::kMonthDayFile);
  if (file.size() < static_cast<std::size_t>(zarn::kMonthDayFileBytes)) {
    if (error != zarn::kShortTableError || table.Loaded()) __builtin_trap();
    return;
  }
  if (!error.empty() || !table.Loaded()) __builtin_trap();
  for (int month = -1; month <= zarn::kMonthDayRecords + 1; ++month) {
    for (int day = -1; day <= 33; ++day) {
      const auto code = table.Code(month, day);
      const bool inside = month >= 1 && month <= zarn::kMonthDayRecords && day >= 0 && day <= 31;
      if (code.has_value() != inside) __builtin_trap();
      if (!inside) continue;
      const std::size_t at = static_cast<std::size_t>((month - 1) * zarn::kMonthDayRecordBytes + 2 * day);
      const auto expected = static_cast<int16_t>(
          static_cast<uint16_t>(static_cast<uint8_t>(file[at]) | (static_cast<uint8_t>(file[at + 1]) << 8)));
      if (*code != expected) __builtin_trap();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const std::string data = zarn::fuzz::DataDir();
  zarn::fuzz::EnterScratchDirectory();
  zarn::fuzz::CopyFile(data + "/" + zarn::kNameListFile, zarn::kNameListFile);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const zarn::fuzz::FileAndLines input = zarn::fuzz::SplitFileAndLines(data, size);
  zarn::fuzz::WriteFile(zarn::kMonthDayFile, input.file);
  CheckTable(input.file);

  zarn::MemoryForm form("Maryland");
  zarn::ThreeStateCalculator calculator(*zarn::FindEntry("Maryland"));
  if (!calculator.Setup(form)) return 0;
  for (std::size_t k = 0; k < input.lines.size() && k < kMaxDates; ++k) {
    form.SetText(zarn::kThreeStateLastName, "SMITH");
    form.SetText(zarn::kThreeStateFirstName, "JOHN");
    form.SetText(zarn::kThreeStateMiddleName, k % 2 == 0 ? "" : "ROBERT");
    form.SetText(zarn::kThreeStateDate, input.lines[k]);
    form.SetFocus(zarn::kThreeStateDate);
    if (!calculator.Compute(form)) break;
    zarn::SelectActiveText(form);
  }
  return 0;
}
