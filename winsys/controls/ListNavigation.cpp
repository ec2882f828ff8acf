#include "winsys/controls/ListNavigation.h"

#include <algorithm>

namespace winsys {

std::optional<int> StepTarget(int code, int current, int count) {
  switch (code) {
    case keys::Up:
      return std::max(current - 1, 0);
    case keys::Down:
      return std::min(current + 1, count - 1);
    case keys::Home:
      return 0;
    case keys::End:
      return count - 1;
    default:
      return std::nullopt;
  }
}

bool IsInitialKey(const KeyEvent& key) { return !key.alt && !key.ctrl && key.code > 32 && key.code <= 255; }

int ScrollIntoView(int top, int index, int rows) {
  if (index < top) top = index;
  if (index >= top + rows) top = index - rows + 1;
  return top;
}

void DrawListEntries(Painter& p, const Rect& area, const std::vector<std::string>& items, int& top,
                     int marked, uint8_t attr, uint8_t markedAttr) {
  const int n = static_cast<int>(items.size());
  const bool bar = n > area.height;
  const int tw = bar ? area.width - 1 : area.width;
  top = std::clamp(top, 0, std::max(0, n - area.height));
  p.Fill(area, ' ', attr);
  for (int r = 0; r < area.height; ++r) {
    const int i = top + r;
    if (i >= n) break;
    const uint8_t a = i == marked ? markedAttr : attr;
    p.Fill(Rect{area.top + r, area.left, 1, tw}, ' ', a);
    const std::string& item = items[static_cast<std::size_t>(i)];
    const int room = tw - 1;  // text columns after the one-cell indent
    if (static_cast<int>(item.size()) <= room || room < 2) {
      p.Text(area.top + r, area.left + 1, item, a, room);
    } else {
      // An entry too long for its column shows as much as fits and a mark
      // in the last column, so that a cut name is never taken for a whole one.
      p.Text(area.top + r, area.left + 1, item, a, room - 1);
      p.Put(area.top + r, area.left + room, kCutMark, a);
    }
  }
  if (bar) p.VScrollBar(area.Right() - 1, area.top, area.height, marked < 0 ? 0 : marked, n - 1);
}

}  // namespace winsys
