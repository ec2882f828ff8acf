/*
 * Holds the property, focus and containment logic that controls share. Property access first
 * touches the form, which may load it, and then works on common_; setters that alter the picture
 * also ask for a new frame. Container links form a chain that the position and visibility walks
 * follow outwards. The form owns the focus, so changes here are passed on to its FocusControl or
 * FocusNext.
 */
#include "winsys/core/Control.h"

#include "winsys/core/Application.h"
#include "winsys/core/Form.h"

namespace winsys {

Control::Control(Form& parent, std::string name, int index)
    : parent_(&parent), name_(std::move(name)), index_(index) {}

Control::~Control() = default;

void Control::Touch() const { parent_->Touch(); }
void Control::Changed() const { parent_->App().RequestRender(); }

uint8_t Control::DisabledAttr() const {
  return MakeAttr(parent_->App().Settings().Get(setting::DisabledFore), common_.back);
}

int Control::Top() const {
  Touch();
  return common_.top;
}
int Control::Left() const {
  Touch();
  return common_.left;
}
int Control::Height() const {
  Touch();
  return common_.height;
}
int Control::Width() const {
  Touch();
  return common_.width;
}
void Control::SetTop(int top) {
  // Touch must come before the write: a load copies design_ over common_ and would wipe out the
  // new value.
  Touch();
  common_.top = top;
  Changed();
}
void Control::SetLeft(int left) {
  Touch();
  common_.left = left;
  Changed();
}
void Control::SetHeight(int height) {
  Touch();
  common_.height = height < 0 ? 0 : height;
  Changed();
}
void Control::SetWidth(int width) {
  Touch();
  common_.width = width < 0 ? 0 : width;
  Changed();
}
void Control::Move(int top, int left) {
  SetTop(top);
  SetLeft(left);
}
void Control::Move(int top, int left, int height, int width) {
  Move(top, left);
  SetHeight(height);
  SetWidth(width);
}

bool Control::Visible() const {
  Touch();
  return common_.visible;
}
void Control::SetVisible(bool visible) {
  Touch();
  if (common_.visible == visible) return;
  // Read before the flag changes, because ActiveControl passes over a control that cannot take the
  // focus and HasFocus would then be false.
  const bool hadFocus = HasFocus();
  common_.visible = visible;
  if (!visible) {
    // The focus leaves this control and every control it holds.
    Control* focus = parent_->focus_;
    if (hadFocus || (focus != nullptr && focus->InsideOf(this))) parent_->FocusNext(1);
  }
  Changed();
}
bool Control::Enabled() const {
  Touch();
  return common_.enabled;
}
void Control::SetEnabled(bool enabled) {
  Touch();
  // An unchanged value stops here, so EnabledChanged runs on real changes only.
  if (common_.enabled == enabled) return;
  const bool hadFocus = HasFocus();
  common_.enabled = enabled;
  if (!enabled && hadFocus) parent_->FocusNext(1);
  EnabledChanged();
  Changed();
}
bool Control::TabStop() const {
  Touch();
  return common_.tabStop;
}
void Control::SetTabStop(bool tabStop) {
  Touch();
  common_.tabStop = tabStop;
}
int Control::TabIndex() const {
  Touch();
  return common_.tabIndex;
}
void Control::SetTabIndex(int tabIndex) {
  Touch();
  common_.tabIndex = tabIndex;
}
int Control::ForeColor() const {
  Touch();
  return common_.fore;
}
int Control::BackColor() const {
  Touch();
  return common_.back;
}
void Control::SetForeColor(int color) {
  Touch();
  // Only the low four bits count, so 17 is stored as 1.
  common_.fore = color & 0x0F;
  Changed();
}
void Control::SetBackColor(int color) {
  Touch();
  common_.back = color & 0x0F;
  Changed();
}

bool Control::CanFocus() const {
  const ControlKind kind = Kind();
  if (kind == ControlKind::Label || kind == ControlKind::Timer || kind == ControlKind::Frame) return false;
  // Reads the fields directly, so asking does not load the form.
  return common_.visible && common_.enabled && ContainersShown();
}

void Control::SetContainer(Control* container) {
  // A control cannot hold itself, directly or through others.
  for (const Control* k = container; k != nullptr; k = k->container_) {
    // A refused container leaves the old one in place. Without this check a cycle could form, and
    // the loops that walk container_ until nullptr would not end.
    if (k == this) return;
  }
  container_ = container;
  Changed();
}

bool Control::InsideOf(const Control* container) const {
  for (const Control* k = container_; k != nullptr; k = k->container_) {
    if (k == container) return true;
  }
  return false;
}

bool Control::ContainersShown() const {
  for (const Control* k = container_; k != nullptr; k = k->container_) {
    if (!k->common_.visible) return false;
  }
  return true;
}

bool Control::Shown() const { return Visible() && ContainersShown(); }

int Control::FormTop() const {
  int top = Top();
  // Each container adds its own top and the offset of its inside: Top 2 in a container at Top 5
  // whose inside starts at row 1 gives 2 + 5 + 1 = 8.
  for (const Control* k = container_; k != nullptr; k = k->container_) top += k->Top() + k->InsideRect().top;
  return top;
}

int Control::FormLeft() const {
  int left = Left();
  for (const Control* k = container_; k != nullptr; k = k->container_) {
    left += k->Left() + k->InsideRect().left;
  }
  return left;
}

Rect Control::InsideRect() const { return Rect{0, 0, Height(), Width()}; }

void Control::SetFocus() {
  Touch();
  if (!CanFocus()) return;
  parent_->FocusControl(this);
}

bool Control::HasFocus() const { return parent_->Loaded() && parent_->ActiveControl() == this; }

void Control::BringToFront() { parent_->MoveInDrawOrder(*this, true); }
void Control::SendToBack() { parent_->MoveInDrawOrder(*this, false); }

bool Control::ApplyKey(const KeyEvent&) { return false; }
bool Control::ApplyMouse(const MouseEvent&, int, int) { return false; }
bool Control::CursorAt(int&, int&) const { return false; }
void Control::AccessKeyPressed() { SetFocus(); }
void Control::DrawPopup(Painter&) {}
bool Control::ApplyPopupMouse(const MouseEvent&, int, int) { return false; }

void Control::SaveDesign() { design_ = common_; }
void Control::RestoreDesign() {
  common_ = design_;
  // The old screen place no longer holds; an empty rectangle keeps the mouse from hitting the
  // control until it is drawn again.
  drawnRect_ = Rect{};
}

}  // namespace winsys
