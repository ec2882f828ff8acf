// Drives every calculator and validator entry through its set-up and a series
// of completed inputs, as the entry form's protocol does, with field texts,
// widths and focus taken from the input.
//
// With the shipped data files every step must succeed, and a completed input
// must leave the focus on a visible field (or on none): the screen cannot
// give the focus to a hidden control.
//
// Input: one byte choosing the entry, six bytes of field widths (0 keeps the
// width of the layout), then rounds of one focus byte and six field texts,
// each ended by '\n'. The focus byte names a field (modulo 6); as only visible
// fields take Enter, a hidden one passes the focus on to the next visible
// field. 0xFF leaves the focus on no field. A focus byte of 0xFE closes the
// screen instead (Esc) and the next byte chooses the entry opened after it,
// so that anything one screen left behind would meet the next one. A text that is the
// single byte 0x7F leaves its field as the last round left it; fields the input
// does not reach keep their text too.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "compute/Calculator.h"
#include "compute/EntryOps.h"
#include "compute/EntryTable.h"
#include "compute/MemoryForm.h"
#include "engine/CalculatorRegistry.h"

namespace {

constexpr int kMaxRounds = 8;
constexpr char kKeepField[] = "\x7F";
constexpr uint8_t kNoFocus = 0xFF;
constexpr uint8_t kNextScreen = 0xFE;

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

// The field n (modulo 6) when it is visible, else the next visible one after
// it, counting round; no field when none is visible.
int VisibleField(const zarn::MemoryForm& form, int n) {
  for (int k = 0; k < zarn::kFieldCount; ++k) {
    const int i = (n + k) % zarn::kFieldCount;
    if (form.FieldVisible(i)) return i;
  }
  return zarn::kNoField;
}

// The entry form with the screen of one entry on it.
struct Screen {
  const zarn::Entry* entry = nullptr;
  std::unique_ptr<zarn::MemoryForm> form;
  std::unique_ptr<zarn::Calculator> calculator;

  // Loads the form for the entry chosen by the byte and runs the set-up.
  void Open(uint8_t choice, std::string_view widths) {
    static const std::vector<const zarn::Entry*> entries = ComputeEntries();
    entry = entries[choice % entries.size()];
    form = std::make_unique<zarn::MemoryForm>(entry->text);
    calculator = zarn::MakeCalculator(*entry);
    if (!calculator) __builtin_trap();  // every such entry has a calculator
    if (!calculator->Setup(*form) || !form->FileErrors().empty()) __builtin_trap();
    for (int i = 0; i < zarn::kFieldCount; ++i) {
      if (const auto width = static_cast<uint8_t>(widths[static_cast<std::size_t>(i)]); width != 0) {
        form->SetWidth(i, width);
      }
    }
  }

  // Esc: the screen ends.
  void Close() {
    calculator.reset();
    form.reset();
  }
};

// A completed input depends on the fields and the focus alone: a calculator
// of the same entry that has just been set up, given the same form, must
// give the same fields, focus and bells. Nothing the screens before left
// behind may show in a result.
void CheckFreshScreenAgrees(const zarn::Entry* entry, const zarn::MemoryForm& before,
                            const zarn::MemoryForm& result) {
  zarn::MemoryForm scratch(entry->text);
  const std::unique_ptr<zarn::Calculator> fresh = zarn::MakeCalculator(*entry);
  if (!fresh->Setup(scratch)) __builtin_trap();
  zarn::MemoryForm twin = before;
  if (!fresh->Compute(twin)) __builtin_trap();
  for (int i = 0; i < zarn::kFieldCount; ++i) {
    if (twin.Text(i) != result.Text(i) || twin.FieldVisible(i) != result.FieldVisible(i)) __builtin_trap();
  }
  if (twin.FocusedField() != result.FocusedField() || twin.Bells() != result.Bells()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zarn::fuzz::EnterDirectory(zarn::fuzz::DataDir());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 1 + zarn::kFieldCount) return 0;
  const std::string_view widths(reinterpret_cast<const char*>(data) + 1, zarn::kFieldCount);
  std::string_view rest(reinterpret_cast<const char*>(data) + 1 + zarn::kFieldCount,
                        size - 1 - zarn::kFieldCount);

  Screen screen;
  screen.Open(data[0], widths);
  for (int round = 0; round < kMaxRounds && !rest.empty(); ++round) {
    const uint8_t focus = static_cast<uint8_t>(rest[0]);
    rest.remove_prefix(1);
    if (focus == kNextScreen) {
      if (rest.empty()) break;
      screen.Close();
      screen.Open(static_cast<uint8_t>(rest[0]), widths);
      rest.remove_prefix(1);
      continue;
    }
    zarn::MemoryForm& form = *screen.form;
    for (int i = 0; i < zarn::kFieldCount && !rest.empty(); ++i) {
      const std::string_view text = NextText(rest);
      if (text != kKeepField) form.SetText(i, std::string(text));
    }
    form.SetFocus(focus == kNoFocus ? zarn::kNoField : VisibleField(form, focus));
    const zarn::MemoryForm before = form;
    if (!screen.calculator->Compute(form) || !form.FileErrors().empty()) __builtin_trap();
    const int after = form.FocusedField();
    if (after != zarn::kNoField && !form.FieldVisible(after)) __builtin_trap();
    CheckFreshScreenAgrees(screen.entry, before, form);
    zarn::SelectActiveText(form);
  }
  return 0;
}
