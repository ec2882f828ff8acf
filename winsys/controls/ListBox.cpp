/*
 * Keeps a list of strings with a selected index and a first visible index, and turns keys and
 * mouse presses into changes of the two. Selection by key, mouse or SetListIndex runs through
 * Select, which limits the index, scrolls and raises OnClick. Scrolling by wheel, scroll bar or
 * SetTopIndex moves the view and leaves the selection alone. Stepping, initial-letter search and
 * drawing come from the shared list navigation functions.
 */
#include "winsys/controls/ListBox.h"

#include <algorithm>

#include "winsys/controls/ListNavigation.h"
#include "winsys/core/Application.h"
#include "winsys/core/Form.h"

namespace winsys {

ListBox::ListBox(Form& parent, std::string name, int index) : Control(parent, std::move(name), index) {
  SetForeColor(0);
  SetBackColor(7);
}

void ListBox::AddItem(const std::string& item) {
  Touch();
  s_.items.push_back(item);
  Changed();
}

void ListBox::AddItem(const std::string& item, int position) {
  Touch();
  // A position outside the list is moved to the nearer end: 99 in a list of 3 entries appends, -1
  // inserts at the front.
  position = std::clamp(position, 0, static_cast<int>(s_.items.size()));
  s_.items.insert(s_.items.begin() + position, item);
  // Entries from position on move down by one, so the index follows its entry: with entry 2
  // selected, an insertion at 2 makes it 3.
  if (s_.listIndex >= position) ++s_.listIndex;
  Changed();
}

void ListBox::RemoveItem(int position) {
  Touch();
  if (position < 0 || position >= static_cast<int>(s_.items.size())) return;
  // topIndex may now lie too far down for the shorter list; DrawListEntries brings it back into
  // range at the next drawing.
  s_.items.erase(s_.items.begin() + position);
  if (s_.listIndex == position) {
    s_.listIndex = -1;
  } else if (s_.listIndex > position) {
    --s_.listIndex;
  }
  Changed();
}

void ListBox::Clear() {
  Touch();
  s_.items.clear();
  s_.listIndex = -1;
  s_.topIndex = 0;
  Changed();
}

int ListBox::ListCount() const {
  Touch();
  return static_cast<int>(s_.items.size());
}

std::string ListBox::List(int i) const {
  Touch();
  if (i < 0 || i >= static_cast<int>(s_.items.size())) return "";
  return s_.items[static_cast<std::size_t>(i)];
}

void ListBox::SetList(int i, const std::string& text) {
  Touch();
  if (i < 0 || i >= static_cast<int>(s_.items.size())) return;
  s_.items[static_cast<std::size_t>(i)] = text;
  Changed();
}

int ListBox::ListIndex() const {
  Touch();
  return s_.listIndex;
}

void ListBox::SetListIndex(int index) {
  Touch();
  Select(index);
}

void ListBox::Select(int index) {
  const int n = static_cast<int>(s_.items.size());
  // In a list of 4 entries -5 becomes -1 (no selection) and 99 becomes 3; an empty list gives -1.
  if (index < -1 || index >= n) index = n == 0 ? -1 : std::clamp(index, -1, n - 1);
  const bool changed = index != s_.listIndex;
  s_.listIndex = index;
  // With 5 rows and the view at 0, selecting entry 7 moves the view to 3, so that the entry stands
  // in the last row.
  if (index >= 0) s_.topIndex = ScrollIntoView(s_.topIndex, index, std::max(Height(), 1));
  Changed();
  // The handler runs last, when index and view already agree, so it can read or change the list.
  // Selecting the same entry again does not run it.
  if (changed && OnClick) OnClick();
}

std::string ListBox::Text() const { return List(ListIndex()); }

int ListBox::TopIndex() const {
  Touch();
  return s_.topIndex;
}

void ListBox::SetTopIndex(int index) {
  Touch();
  const int maxTop = std::max(0, static_cast<int>(s_.items.size()) - std::max(Height(), 1));
  s_.topIndex = std::clamp(index, 0, maxTop);
  Changed();
}

bool ListBox::NeedsScrollBar() const { return static_cast<int>(s_.items.size()) > Height(); }

bool ListBox::ApplyKey(const KeyEvent& key) {
  const int n = static_cast<int>(s_.items.size());
  if (n == 0) return false;
  const int h = std::max(Height(), 1);
  const int cur = s_.listIndex;
  if (const auto to = StepTarget(key.code, cur, n)) {
    Select(*to);
    return true;
  }
  switch (key.code) {
    case keys::PageUp:
      // A page is one row less than the height, which keeps one entry of overlap, but at least 1
      // so that a one-row list still moves. With 5 rows, PageUp from entry 10 goes to 6.
      Select(std::max(cur - (h - 1 > 0 ? h - 1 : 1), 0));
      return true;
    case keys::PageDown:
      Select(std::min(cur < 0 ? h - 1 : cur + (h - 1 > 0 ? h - 1 : 1), n - 1));
      return true;
    default:
      break;
  }
  if (!IsInitialKey(key)) return false;
  // The search starts after the selected entry, so repeating a letter walks through the entries
  // that begin with it. The key counts as used even when none is found.
  const int i = FindByInitial(n, cur, key.code, [&](int k) { return s_.items[static_cast<std::size_t>(k)]; });
  if (i >= 0) Select(i);
  return true;
}

bool ListBox::ApplyMouse(const MouseEvent& mouse, int row, int col) {
  const int n = static_cast<int>(s_.items.size());
  const int h = std::max(Height(), 1);
  const int maxTop = std::max(0, n - h);
  if (mouse.action == MouseAction::WheelUp || mouse.action == MouseAction::WheelDown) {
    s_.topIndex = std::clamp(s_.topIndex + (mouse.action == MouseAction::WheelUp ? -3 : 3), 0, maxTop);
    Changed();
    return true;
  }
  if (mouse.action != MouseAction::Press) return false;
  if (NeedsScrollBar() && col == Width() - 1) {
    // With 6 rows, row 0 scrolls up one entry, rows 1 and 2 a page up, rows 3 and 4 a page down,
    // and row 5 down one entry.
    if (row == 0) {
      s_.topIndex = std::max(0, s_.topIndex - 1);
    } else if (row == h - 1) {
      s_.topIndex = std::min(maxTop, s_.topIndex + 1);
    } else if (row < h / 2) {
      s_.topIndex = std::max(0, s_.topIndex - h);
    } else {
      s_.topIndex = std::min(maxTop, s_.topIndex + h);
    }
    Changed();
    return true;
  }
  const int i = s_.topIndex + row;
  // A press below the last entry is used up without changing the selection.
  if (i < 0 || i >= n) return true;
  Select(i);
  if (mouse.clicks >= 2 && OnDblClick) OnDblClick();
  return true;
}

bool ListBox::CursorAt(int& row, int& col) const {
  // The cursor stands at the first text column of the highlighted entry (of
  // the first entry shown when none is highlighted), beside the highlight
  // and never on the scroll bar.
  const int shown = s_.listIndex >= 0 ? s_.listIndex - s_.topIndex : 0;
  // When the highlight is scrolled out of view, the cursor waits in the first or last row, on the
  // side where the entry lies.
  row = std::clamp(shown, 0, std::max(Height(), 1) - 1);
  col = Width() > 1 ? 1 : 0;
  return true;
}

void ListBox::Draw(Painter& p) {
  const int w = Width(), h = Height();
  const uint8_t attr = Enabled() ? Attr() : DisabledAttr();
  const uint8_t selAttr =
      MakeAttr(p.Settings().Get(setting::MenuSelectedFore), p.Settings().Get(setting::MenuSelectedBack));
  // topIndex is passed by reference and may be corrected during drawing, so later mouse rows are
  // counted from what is really shown.
  DrawListEntries(p, Rect{0, 0, h, w}, s_.items, s_.topIndex, s_.listIndex, attr, selAttr);
}

void ListBox::SaveDesign() {
  Control::SaveDesign();
  design_ = s_;
}
void ListBox::RestoreDesign() {
  Control::RestoreDesign();
  s_ = design_;
}

}  // namespace winsys
