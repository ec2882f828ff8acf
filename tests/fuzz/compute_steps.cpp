// Drives every calculator and validator entry through its set-up and a series
// of completed inputs, as the entry form's protocol does, with field texts,
// widths and focus taken from the input.
//
// Input: one byte choosing the entry, six bytes of field widths (0 keeps the
// width of the layout), then rounds of one focus byte (0-5 a field, anything
// else no field) and six field texts, each ended by '\n'. A text that is the
// single byte 0x7F leaves its field as the last round left it; fields the input
// does not reach keep their text too.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "app/Globals.h"
#include "screens/Calculator.h"
#include "screens/EntryOps.h"
#include "screens/EntryTable.h"
#include "screens/MemoryForm.h"

namespace {

constexpr int kMaxRounds = 8;
constexpr char kKeepField[] = "\x7F";

std::vector<const zarn::Entry*> ComputeEntries() {
  std::vector<const zarn::Entry*> entries;
  for (const zarn::Entry& e : zarn::EntryTable()) {
    if (e.kind != zarn::EntryKind::Information) entries.push_back(&e);
  }
  return entries;
}

// Reads one text ended by '\n' (or by the end of the input).
std::string_view NextText(std::string_view& rest) {
  const std::size_t end = rest.find('\n');
  const std::string_view text = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zarn::fuzz::EnterDirectory(zarn::fuzz::DataDir());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const std::vector<const zarn::Entry*> entries = ComputeEntries();
  if (size < 1 + zarn::kFieldCount) return 0;
  const zarn::Entry& entry = *entries[data[0] % entries.size()];

  zarn::ResetGlobals();
  zarn::DatFile = entry.datFile;
  zarn::MemoryForm form(entry.text);
  std::unique_ptr<zarn::Calculator> calculator = zarn::MakeCalculator(entry.text);
  if (!calculator) __builtin_trap();  // every such entry has a calculator
  if (!calculator->Setup(form)) return 0;
  for (int i = 0; i < zarn::kFieldCount; ++i) {
    if (const uint8_t width = data[1 + i]; width != 0) form.SetWidth(i, width);
  }

  std::string_view rest(reinterpret_cast<const char*>(data) + 1 + zarn::kFieldCount,
                        size - 1 - zarn::kFieldCount);
  for (int round = 0; round < kMaxRounds && !rest.empty(); ++round) {
    const uint8_t focus = static_cast<uint8_t>(rest[0]);
    rest.remove_prefix(1);
    for (int i = 0; i < zarn::kFieldCount && !rest.empty(); ++i) {
      const std::string_view text = NextText(rest);
      if (text != kKeepField) form.SetText(i, std::string(text));
    }
    form.SetFocus(focus < zarn::kFieldCount ? focus : zarn::kNoField);
    zarn::EntryState = zarn::kEntryWaiting;
    if (!calculator->Compute(form)) break;  // the screen closes
    zarn::SelectActiveText(form);
  }
  return 0;
}
