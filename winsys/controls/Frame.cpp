/*
 * Draws a captioned box and passes the focus on to controls inside it. Draw blanks the area, draws
 * the border and then writes the caption over the top line, so these steps must keep their order.
 * The caption is kept as raw text and parsed again on each use by Draw and AccessKey.
 */
#include "winsys/controls/Frame.h"

#include <algorithm>

#include "winsys/core/Application.h"
#include "winsys/core/Form.h"

namespace winsys {

Frame::Frame(Form& parent, std::string name, int index) : Control(parent, std::move(name), index) {
  SetTabStop(false);
}

const std::string& Frame::Caption() const {
  Touch();
  return s_.caption;
}

void Frame::SetCaption(const std::string& caption) {
  Touch();
  s_.caption = caption;
  Changed();
}

// The border takes one cell on each side: a frame 10 high and 30 wide leaves 8 by 28. A smaller
// frame gives 0 instead of a negative size.
Rect Frame::InsideRect() const { return Rect{1, 1, std::max(0, Height() - 2), std::max(0, Width() - 2)}; }

void Frame::Draw(Painter& p) {
  const int w = Width(), h = Height();
  const int back = BackColor();
  const uint8_t attr = Attr();
  p.Fill(Rect{0, 0, h, w}, ' ', attr);
  // The etched border needs two rows and two columns for its four corners; a smaller frame falls
  // through to the flat box.
  if (p.Settings().On(setting::ThreeD) && h >= 2 && w >= 2) {
    const uint8_t shade = MakeAttr(kShadeColor, back);
    const uint8_t light = MakeAttr(kLightColor, back);
    for (int c = 1; c < w - 1; ++c) {
      p.Put(0, c, 196, shade);
      p.Put(h - 1, c, 196, light);
    }
    for (int r = 1; r < h - 1; ++r) {
      p.Put(r, 0, 179, shade);
      p.Put(r, w - 1, 179, light);
    }
    p.Put(0, 0, 218, shade);
    p.Put(0, w - 1, 191, shade);
    p.Put(h - 1, 0, 192, shade);
    p.Put(h - 1, w - 1, 217, light);
  } else {
    p.Box(Rect{0, 0, h, w}, BorderStyle::Single, attr);
  }
  // The caption starts in column 1 and gets w - 2 columns, which keeps it off both corners; below
  // 3 columns nothing is left for it.
  if (s_.caption.empty() || w < 3) return;
  const AccessCaption caption = ParseAccessCaption(s_.caption);
  const uint8_t textAttr = Enabled() ? attr : DisabledAttr();
  const uint8_t accessAttr = Enabled() ? MakeAttr(p.Settings().Get(setting::AccessKeyFore), back) : textAttr;
  p.Caption(0, 1, caption, textAttr, accessAttr, w - 2);
}

char Frame::AccessKey() const { return ParseAccessCaption(s_.caption).AccessKey(); }

void Frame::AccessKeyPressed() {
  for (Control* c : Parent().TabOrder()) {
    if (c->InsideOf(this)) {
      c->SetFocus();
      return;
    }
  }
  for (const auto& c : Parent().Controls()) {
    if (c->InsideOf(this) && c->CanFocus()) {
      c->SetFocus();
      return;
    }
  }
}

void Frame::SaveDesign() {
  Control::SaveDesign();
  design_ = s_;
}

void Frame::RestoreDesign() {
  Control::RestoreDesign();
  s_ = design_;
}

}  // namespace winsys
