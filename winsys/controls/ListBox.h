// A list of text entries with one selected entry.
//
// Keys: Up/Down, PageUp/PageDown, Home/End move the selection; a printable
// character moves to the next entry (after the selected one, wrapping round)
// whose text starts with it, without regard to letter case. Enter and Esc are
// not used by the list itself: they reach KeyPress (and a Default/Cancel
// button of the form). Mouse: a click selects the entry under it, a double
// click also runs DblClick; the wheel scrolls.
//
// Colours: ForeColor/BackColor for the entries; the selected entry in the
// selected-item colours (settings 11, 12); the scroll bar (shown when there
// are more entries than rows) in the scroll-bar colours (settings 13, 14).
// Click runs whenever ListIndex changes. An entry too long for the list's
// width ends in a mark where it is cut. The cursor stands at the first text
// column of the selected entry.
#pragma once

#include <string>
#include <vector>

#include "winsys/core/Control.h"

namespace winsys {

class ListBox : public Control {
 public:
  ListBox(Form& parent, std::string name, int index);
  ControlKind Kind() const override { return ControlKind::ListBox; }

  void AddItem(const std::string& item);
  void AddItem(const std::string& item, int position);
  void RemoveItem(int position);
  void Clear();
  int ListCount() const;
  // Entry i; NameNotFound-free: an index out of range gives "".
  std::string List(int i) const;
  void SetList(int i, const std::string& text);

  // The selected entry, -1 for none. Setting it scrolls it into view and runs Click.
  int ListIndex() const;
  void SetListIndex(int index);
  // The text of the selected entry, "" when none.
  std::string Text() const;
  // First entry shown.
  int TopIndex() const;
  void SetTopIndex(int index);

  void Draw(Painter& p) override;
  bool ApplyKey(const KeyEvent& key) override;
  bool ApplyMouse(const MouseEvent& mouse, int row, int col) override;
  bool CursorAt(int& row, int& col) const override;
  void SaveDesign() override;
  void RestoreDesign() override;

 private:
  struct State {
    std::vector<std::string> items;
    int listIndex = -1;
    int topIndex = 0;
  };
  bool NeedsScrollBar() const;
  void Select(int index);
  State s_, design_;
};

}  // namespace winsys
