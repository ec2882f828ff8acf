// Every decoder reads any number: a number it reads has a date that is one,
// and one it cannot read has its reason. The first byte picks the entry,
// the rest are numbers, one a line.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "calculators/BirthDays.h"
#include "calculators/FirstNameNumber.h"
#include "calculators/MonthDayCodes.h"
#include "compute/EntryTable.h"
#include "engine/DecoderRegistry.h"

namespace {

constexpr std::size_t kMaxNumbers = 16;
const char* const kEntries[] = {"Colorado",  "Florida", "Illinois",      "Maryland",   "Michigan",
                                "Minnesota", "Nevada",  "New Hampshire", "Washington", "Wisconsin"};

void CheckDecoded(const zarn::DecodedLicence& d) {
  if (!d.Ok()) {
    if (d.fileError) __builtin_trap();  // the data files are there
    return;
  }
  // The items read, not those an unknown position left unknown.
  const unsigned read = d.parts & ~d.unknownItems;
  if (d.unknownItems != 0 && !d.readInPart) __builtin_trap();
  if ((read & zarn::kDecodedBirthMonth) != 0 && (d.birthMonth < 1 || d.birthMonth > 12)) __builtin_trap();
  if ((read & zarn::kDecodedBirthDay) != 0 &&
      (d.birthDay < 1 ||
       d.birthDay > ((read & zarn::kDecodedBirthMonth) != 0 ? zarn::DaysInMonth(d.birthMonth) : 31))) {
    __builtin_trap();
  }
  if ((read & zarn::kDecodedBirthYear) != 0 && d.birthYear.size() != 2) __builtin_trap();
  if ((read & zarn::kDecodedSex) != 0 && d.sex != 'M' && d.sex != 'F') __builtin_trap();
  if ((read & zarn::kDecodedMiddleInitials) != 0 && d.firstNames.empty()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const std::string data = zarn::fuzz::DataDir();
  zarn::fuzz::EnterScratchDirectory();
  zarn::fuzz::CopyFile(data + "/" + zarn::kNameListFile, zarn::kNameListFile);
  zarn::fuzz::CopyFile(data + "/" + zarn::kMonthDayFile, zarn::kMonthDayFile);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const zarn::Entry* entry = zarn::FindEntry(kEntries[data[0] % std::size(kEntries)]);
  const std::unique_ptr<zarn::LicenceDecoder> decoder = zarn::MakeDecoder(*entry);
  if (decoder == nullptr || !decoder->Open().empty()) __builtin_trap();
  const std::vector<std::string> lines =
      zarn::fuzz::SplitLines(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  for (std::size_t k = 0; k < lines.size() && k < kMaxNumbers; ++k) {
    const zarn::DecodedLicence d = decoder->Decode(lines[k]);
    if (d.parts != decoder->Parts()) __builtin_trap();
    CheckDecoded(d);
  }
  return 0;
}
