#include "compute/EntryFields.h"

#include "base/ByteScan.h"
#include "compute/EntryOps.h"

namespace zarn {

void EntryFields::UppercaseTexts(std::uint32_t fields) {
  for (int i = 0; i < kFieldCount; ++i) {
    if ((fields >> i & 1) == 0) continue;
    // A text without a small letter would be set to itself, which changes
    // nothing on either form.
    const std::string& text = Text(i);
    if (!bytescan::NoneInRange<'a', 'z'>(text)) SetText(i, UpperCase(text));
  }
}

int EntryFields::FirstEmptyField(int last) const {
  for (int i = 0; i <= last; ++i) {
    if (Text(i).empty()) return i;
  }
  return last + 1;
}

}  // namespace zarn
