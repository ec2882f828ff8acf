// The Maryland, Michigan and Minnesota name list read from any bytes: each
// line of the input's tail is looked up as a first name (by a lookup that
// rereads the list and by one that reads it once, which must agree), then the
// lines are entered four at a time (last name, first name, middle name, date
// of birth) into the calculator.
//
// Input: the bytes of MDMIMN.DAT, a NUL byte, then names, one a line (see
// FuzzSupport.h).
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "calculators/FirstNameNumber.h"
#include "calculators/ThreeStateCalculator.h"
#include "compute/EntryOps.h"
#include "compute/EntryTable.h"
#include "compute/MemoryForm.h"

namespace {

constexpr std::size_t kMaxLines = 16;

// What a lookup may give: -1 (list unreadable), 0 (no entry) or the number of
// a searched entry, and a letter position of 0 to 26.
void CheckLookup(zarn::FirstNameLookup& names, zarn::FirstNameLookup& once, const std::string& name) {
  int error = 0;
  const int16_t number = names.FirstNameNumber(name, error);
  const bool numberOk =
      (number == -1 && error != 0) ||
      (error == 0 &&
       (number == 0 || (number >= zarn::kFirstSearchedEntry && number <= zarn::kLastSearchedEntry)));
  if (!numberOk || names.NextLetterNumber < 0 || names.NextLetterNumber > 26) __builtin_trap();
  int onceError = 0;
  if (once.FirstNameNumber(name, onceError) != number || onceError != error) __builtin_trap();
  if (number >= 0 && once.NextLetterNumber != names.NextLetterNumber) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const std::string data = zarn::fuzz::DataDir();
  zarn::fuzz::EnterScratchDirectory();
  zarn::fuzz::CopyFile(data + "/" + zarn::kMonthDayFile, zarn::kMonthDayFile);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const zarn::fuzz::FileAndLines input = zarn::fuzz::SplitFileAndLines(data, size);
  zarn::fuzz::WriteFile(zarn::kNameListFile, input.file);
  const std::size_t lines = input.lines.size() < kMaxLines ? input.lines.size() : kMaxLines;

  zarn::FirstNameLookup names;
  zarn::FirstNameLookup once({}, true);
  for (std::size_t k = 0; k < lines; ++k) CheckLookup(names, once, input.lines[k]);

  zarn::MemoryForm form("Minnesota");
  zarn::ThreeStateCalculator calculator(*zarn::FindEntry("Minnesota"));
  if (!calculator.Setup(form)) __builtin_trap();  // THREE.DAT is in place
  for (std::size_t k = 0; k + 4 <= lines; k += 4) {
    form.SetText(zarn::kThreeStateLastName, input.lines[k]);
    form.SetText(zarn::kThreeStateFirstName, input.lines[k + 1]);
    form.SetText(zarn::kThreeStateMiddleName, input.lines[k + 2]);
    form.SetText(zarn::kThreeStateDate, input.lines[k + 3]);
    form.SetFocus(zarn::kThreeStateDate);
    if (!calculator.Compute(form)) break;
    zarn::SelectActiveText(form);
  }
  return 0;
}
