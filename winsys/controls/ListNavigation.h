// The parts of moving through a list of entries that the list box, the
// drop-down list of the combo box and the directory list share: the
// Up/Down/Home/End moves, the search by initial letter, scrolling an entry
// into view and drawing the visible entries with their scroll bar.
#pragma once

#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "winsys/core/CellBuffer.h"
#include "winsys/core/Painter.h"
#include "winsys/platform/Backend.h"

namespace winsys {

// The entry that Up, Down, Home or End moves to from `current` (-1 for none)
// in a list of `count` entries; nothing for any other key.
std::optional<int> StepTarget(int code, int current, int count);

// Whether the key is a printable character without Alt or Ctrl: one that
// selects an entry by its initial letter.
bool IsInitialKey(const KeyEvent& key);

// The first entry after `after` (-1: from the first entry on), wrapping
// round, whose text starts with the character `code` without regard to
// letter case; -1 when no entry does. nameOf(i) gives the text of entry i.
template <typename NameOf>
int FindByInitial(int count, int after, int code, NameOf nameOf) {
  const int letter = std::tolower(code);
  for (int step = 1; step <= count; ++step) {
    const int i = ((after < 0 ? -1 : after) + step) % count;
    const std::string name = nameOf(i);
    if (!name.empty() && std::tolower(static_cast<unsigned char>(name[0])) == letter) return i;
  }
  return -1;
}

// The first entry shown once entry `index` is brought into a view of `rows`
// rows whose first entry is `top`.
int ScrollIntoView(int top, int index, int rows);

// The mark in the last text column of an entry too long for it (CP437 175).
inline constexpr uint8_t kCutMark = 0xAF;

// Draws the entries from `top` on into `area`, the entry `marked` in
// `markedAttr` and the others in `attr`, with a scroll bar in the area's last
// column when there are more entries than rows. Each entry stands one column
// in; one too long for the columns left shows what fits and kCutMark in the
// last of them. `top` is first kept within the list.
void DrawListEntries(Painter& p, const Rect& area, const std::vector<std::string>& items, int& top,
                     int marked, uint8_t attr, uint8_t markedAttr);

}  // namespace winsys
