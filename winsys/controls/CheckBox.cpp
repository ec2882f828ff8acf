#include "winsys/controls/CheckBox.h"

#include "winsys/core/Application.h"
#include "winsys/core/Form.h"

namespace winsys {

CheckBox::CheckBox(Form& parent, std::string name, int index) : Control(parent, std::move(name), index) {}

const std::string& CheckBox::Caption() const {
  Touch();
  return s_.caption;
}
void CheckBox::SetCaption(const std::string& caption) {
  Touch();
  s_.caption = caption;
  Changed();
}
int CheckBox::Value() const {
  Touch();
  return s_.value;
}
void CheckBox::SetValue(int value) {
  Touch();
  const int v = value != 0 ? 1 : 0;
  if (v == s_.value) return;
  s_.value = v;
  Changed();
  if (OnClick) OnClick();
}

bool CheckBox::ApplyKey(const KeyEvent& key) {
  if (key.alt || key.ctrl || key.code != ' ') return false;
  SetValue(s_.value == 0 ? 1 : 0);
  return true;
}

bool CheckBox::ApplyMouse(const MouseEvent& mouse, int, int) {
  if (mouse.action != MouseAction::Press) return false;
  SetValue(s_.value == 0 ? 1 : 0);
  return true;
}

bool CheckBox::CursorAt(int& row, int& col) const {
  row = 0;
  col = 1;
  return true;
}

char CheckBox::AccessKey() const { return ParseAccessCaption(s_.caption).AccessKey(); }

void CheckBox::AccessKeyPressed() {
  SetFocus();
  SetValue(s_.value == 0 ? 1 : 0);
}

void CheckBox::Draw(Painter& p) {
  const int w = Width(), h = Height();
  const uint8_t attr = Enabled() ? Attr() : DisabledAttr();
  const uint8_t accessAttr =
      Enabled() ? MakeAttr(p.Settings().Get(setting::AccessKeyFore), BackColor()) : attr;
  p.Fill(Rect{0, 0, h, w}, ' ', attr);
  p.Put(0, 0, '[', attr);
  p.Put(0, 1, s_.value != 0 ? glyph::CheckMark : ' ', attr);
  p.Put(0, 2, ']', attr);
  p.Caption(0, 4, ParseAccessCaption(s_.caption), attr, accessAttr, w - 4);
}

void CheckBox::SaveDesign() {
  Control::SaveDesign();
  design_ = s_;
}
void CheckBox::RestoreDesign() {
  Control::RestoreDesign();
  s_ = design_;
}

}  // namespace winsys
