/*
 * Shows a caption of one or more lines and hands its access letter's focus to a later control.
 * Draw and AccessKey both split the caption and stop at the first line with an access letter, so
 * the letter highlighted is the one that is answered. Setters change s_ and then call Changed; the
 * design pair copies s_ to and from design_.
 */
#include "winsys/controls/Label.h"

#include <algorithm>

#include "winsys/core/Application.h"
#include "winsys/core/Form.h"

namespace winsys {

Label::Label(Form& parent, std::string name, int index) : Control(parent, std::move(name), index) {
  SetTabStop(false);
}

const std::string& Label::Caption() const {
  Touch();
  return s_.caption;
}
void Label::SetCaption(const std::string& caption) {
  Touch();
  s_.caption = caption;
  Changed();
}
Alignment Label::GetAlignment() const {
  Touch();
  return s_.alignment;
}
void Label::SetAlignment(Alignment alignment) {
  Touch();
  s_.alignment = alignment;
  Changed();
}
bool Label::UseMnemonic() const {
  Touch();
  return s_.useMnemonic;
}
void Label::SetUseMnemonic(bool on) {
  Touch();
  s_.useMnemonic = on;
  Changed();
}

void Label::Draw(Painter& p) {
  const int w = Width(), h = Height();
  const uint8_t attr = Enabled() ? Attr() : DisabledAttr();
  const uint8_t accessAttr = MakeAttr(p.Settings().Get(setting::AccessKeyFore), BackColor());
  p.Fill(Rect{0, 0, h, w}, ' ', attr);
  const std::vector<std::string> lines = SplitLines(s_.caption);
  bool accessDone = false;
  for (int r = 0; r < h && r < static_cast<int>(lines.size()); ++r) {
    AccessCaption line;
    if (s_.useMnemonic && !accessDone) {
      line = ParseAccessCaption(lines[static_cast<std::size_t>(r)]);
      if (line.accessPos >= 0) accessDone = true;
    } else if (s_.useMnemonic) {
      // Later lines are parsed like the first so that their text comes out the same way, but the
      // position is dropped: one access letter per label.
      line = ParseAccessCaption(lines[static_cast<std::size_t>(r)]);
      line.accessPos = -1;
    } else {
      line.text = lines[static_cast<std::size_t>(r)];
    }
    const int len = static_cast<int>(line.text.size());
    int col = 0;
    if (s_.alignment == Alignment::Right) col = w - len;
    // In a width of 10 a line of 4 characters starts at column 3 when centred and at column 6 when
    // right-aligned.
    if (s_.alignment == Alignment::Center) col = (w - len) / 2;
    if (col < 0) {
      // Too long: show the start, cut at the width.
      col = 0;
    }
    p.Caption(r, col, line, attr, Enabled() ? accessAttr : attr, w - col);
  }
}

char Label::AccessKey() const {
  if (!s_.useMnemonic) return 0;
  for (const std::string& line : SplitLines(s_.caption)) {
    const AccessCaption c = ParseAccessCaption(line);
    if (c.accessPos >= 0) return c.AccessKey();
  }
  return 0;
}

void Label::AccessKeyPressed() {
  // The focus goes to the next control in tab order after the label.
  const std::vector<Control*> order = Parent().TabOrder();
  for (Control* c : order) {
    // The search compares TabIndex because the label itself need not be in the list. When no later
    // control exists the focus stays where it is; there is no wrapping to the start.
    if (c->TabIndex() > TabIndex()) {
      c->SetFocus();
      return;
    }
  }
}

void Label::SaveDesign() {
  Control::SaveDesign();
  design_ = s_;
}
void Label::RestoreDesign() {
  Control::RestoreDesign();
  s_ = design_;
}

}  // namespace winsys
