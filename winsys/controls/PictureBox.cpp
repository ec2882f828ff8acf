/*
 * Keeps printed text as one string per row and paints it clipped to the box. Print overwrites
 * cells from the current position and moves to the next row; Draw and RowText read the stored rows
 * back. Rows are created when text is first printed inside the box, so readers must allow for
 * fewer rows than the height.
 */
#include "winsys/controls/PictureBox.h"

#include <algorithm>

#include "winsys/core/Application.h"
#include "winsys/core/Form.h"

namespace winsys {

PictureBox::PictureBox(Form& parent, std::string name, int index) : Control(parent, std::move(name), index) {}

void PictureBox::Print(const std::string& text) {
  Touch();
  const int h = Height(), w = Width();
  const int row = s_.currentY;
  if (row >= 0 && row < h && w > 0) {
    if (static_cast<int>(s_.rows.size()) < h) s_.rows.resize(static_cast<std::size_t>(h));
    std::string& line = s_.rows[static_cast<std::size_t>(row)];
    if (static_cast<int>(line.size()) < w) line.resize(static_cast<std::size_t>(w), ' ');
    for (int i = 0; i < static_cast<int>(text.size()); ++i) {
      const int col = s_.currentX + i;
      // Each character is clipped on its own, so a position left of the box still shows the rest:
      // "ABC" printed at column -2 puts C in column 0.
      if (col >= 0 && col < w) line[static_cast<std::size_t>(col)] = text[static_cast<std::size_t>(i)];
    }
  }
  // The position moves on even when the row lay outside the box; nothing scrolls, and text printed
  // below the last row is dropped.
  s_.currentY = row + 1;
  s_.currentX = 0;
  Changed();
}

void PictureBox::Cls() {
  Touch();
  s_.rows.clear();
  s_.currentY = 0;
  s_.currentX = 0;
  Changed();
}

int PictureBox::CurrentY() const {
  Touch();
  return s_.currentY;
}

int PictureBox::CurrentX() const {
  Touch();
  return s_.currentX;
}

void PictureBox::SetCurrentY(int row) {
  Touch();
  // Any value is accepted here because Print checks the range. Moving the position alters nothing
  // visible, so Changed is not called.
  s_.currentY = row;
}

void PictureBox::SetCurrentX(int col) {
  Touch();
  s_.currentX = col;
}

std::string PictureBox::RowText(int row) const {
  Touch();
  const int h = Height(), w = Width();
  if (row < 0 || row >= h) return "";
  std::string line = row < static_cast<int>(s_.rows.size()) ? s_.rows[static_cast<std::size_t>(row)] : "";
  // The resize pads a short row with blanks and cuts a row stored when the box was wider.
  line.resize(static_cast<std::size_t>(std::max(w, 0)), ' ');
  return line;
}

void PictureBox::Draw(Painter& p) {
  const int w = Width(), h = Height();
  const uint8_t attr = Attr();
  p.Fill(Rect{0, 0, h, w}, ' ', attr);
  for (int r = 0; r < h && r < static_cast<int>(s_.rows.size()); ++r) {
    p.Text(r, 0, s_.rows[static_cast<std::size_t>(r)], attr, w);
  }
}

bool PictureBox::ApplyMouse(const MouseEvent& mouse, int, int) {
  if (mouse.action != MouseAction::Press) return false;
  // The second press of a double click runs both handlers, OnClick first.
  if (OnClick) OnClick();
  if (mouse.clicks >= 2 && OnDblClick) OnDblClick();
  return true;
}

void PictureBox::SaveDesign() {
  Control::SaveDesign();
  design_ = s_;
}

void PictureBox::RestoreDesign() {
  Control::RestoreDesign();
  s_ = design_;
}

}  // namespace winsys
