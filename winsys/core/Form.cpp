/*
 * Runs a form's life from design through load, show and unload, and routes drawing, keys and mouse
 * events to its controls. While designing_ is set, property writes build the design; KeepDesign
 * freezes it, and each load and unload copies it back over the live state. Afterwards, touching a
 * property of an unloaded form loads it. Draw records where each control landed, and mouse and
 * cursor handling rely on those rectangles, so they follow the last drawn frame. Handlers may move
 * the focus or unload the form, hence the repeated checks of loaded_ and ActiveControl after
 * calling them. The registry owns the forms and keeps their names unique without regard to case.
 */
#include "winsys/core/Form.h"

#include <algorithm>
#include <cctype>

#include "winsys/controls/CommandButton.h"
#include "winsys/core/Application.h"
#include "winsys/core/Timer.h"

namespace winsys {

bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The cast matters: tolower is undefined for negative values, which bytes above 127 become
    // where char is signed.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

Form::Form(Application& app, std::string name) : app_(&app), name_(std::move(name)) {}

Form::~Form() = default;

void Form::AddControl(std::unique_ptr<Control> control) {
  Control& c = *control;
  controls_.push_back(std::move(control));
  // The index is the place in creation order, so the third control gets 2. It is set before
  // SaveDesign so that the saved design includes it.
  c.SetTabIndex(static_cast<int>(controls_.size()) - 1);
  if (!designing_) c.SaveDesign();
}

void Form::KeepDesign() {
  design_ = s_;
  for (auto& c : controls_) c->SaveDesign();
  // Cleared last; from here on, touching a property can load the form.
  designing_ = false;
}

Control* Form::Find(const std::string& name, int index) const {
  for (const auto& c : controls_) {
    if (c->Index() == index && SameName(c->Name(), name)) return c.get();
  }
  return nullptr;
}

Control& Form::Get(const std::string& name, int index) const {
  Control* c = Find(name, index);
  if (c == nullptr) {
    throw NameNotFound("form " + name_ + " has no control " + name +
                       (index >= 0 ? "(" + std::to_string(index) + ")" : std::string()));
  }
  return *c;
}

void Form::Touch() {
  // The loading and unloading flags stop a property access made during a reset from starting
  // another load.
  if (!designing_ && !loaded_ && !loading_ && !unloading_) Load();
}

// ---- properties ----

const std::string& Form::Caption() const {
  TouchConst();
  return s_.caption;
}
void Form::SetCaption(const std::string& caption) {
  Touch();
  s_.caption = caption;
}
BorderStyle Form::Border() const {
  TouchConst();
  return s_.border;
}
void Form::SetBorder(BorderStyle border) {
  Touch();
  s_.border = border;
}
int Form::Top() const {
  TouchConst();
  return s_.top;
}
int Form::Left() const {
  TouchConst();
  return s_.left;
}
int Form::Height() const {
  TouchConst();
  return s_.height;
}
int Form::Width() const {
  TouchConst();
  return s_.width;
}
void Form::SetTop(int top) {
  Touch();
  s_.top = top;
}
void Form::SetLeft(int left) {
  Touch();
  s_.left = left;
}
void Form::SetHeight(int height) {
  Touch();
  s_.height = std::max(height, 0);
}
void Form::SetWidth(int width) {
  Touch();
  s_.width = std::max(width, 0);
}
void Form::Move(int top, int left) {
  SetTop(top);
  SetLeft(left);
}
void Form::Move(int top, int left, int height, int width) {
  Move(top, left);
  SetHeight(height);
  SetWidth(width);
}
void Form::SetClientSize(int height, int width) {
  Touch();
  // The border takes one cell on each side: a 10 x 30 client area needs a 12 x 32 form.
  const int frame = s_.border == BorderStyle::None ? 0 : 2;
  SetHeight(height + frame);
  SetWidth(width + frame);
}
int Form::ClientHeight() const {
  TouchConst();
  return std::max(0, s_.height - (s_.border == BorderStyle::None ? 0 : 2));
}
int Form::ClientWidth() const {
  TouchConst();
  return std::max(0, s_.width - (s_.border == BorderStyle::None ? 0 : 2));
}
int Form::ForeColor() const {
  TouchConst();
  return s_.fore;
}
int Form::BackColor() const {
  TouchConst();
  return s_.back;
}
void Form::SetForeColor(int color) {
  Touch();
  s_.fore = color & 0x0F;
}
void Form::SetBackColor(int color) {
  Touch();
  s_.back = color & 0x0F;
}
bool Form::KeyPreview() const {
  TouchConst();
  return s_.keyPreview;
}
void Form::SetKeyPreview(bool on) {
  Touch();
  s_.keyPreview = on;
}

bool Form::ControlBox() const {
  TouchConst();
  return s_.controlBox;
}
void Form::SetControlBox(bool on) {
  Touch();
  s_.controlBox = on;
}

namespace {
// The close box: its text and where it stands in the top border.
constexpr const char* kCloseBox = "[\xFE]";
constexpr int kCloseBoxLeft = 1;
constexpr int kCloseBoxWidth = 3;
}  // namespace

bool Form::HasCloseBox() const {
  // The least width is 1 + 3 + 1 = 5: the left corner, the box itself and the right corner.
  return s_.controlBox && s_.border != BorderStyle::None && s_.width >= kCloseBoxLeft + kCloseBoxWidth + 1;
}

void Form::Close() {
  if (!loaded_) return;
  // A close handler replaces the unload, so the form stays loaded unless the handler unloads it.
  if (OnClose) {
    OnClose();
  } else {
    Unload();
  }
}

// ---- life cycle ----

void Form::ResetToDesign() {
  s_ = design_;
  for (auto& c : controls_) c->RestoreDesign();
  // The focus is dropped without running OnLostFocus.
  focus_ = nullptr;
}

void Form::EnsureLoaded() {
  if (!loaded_ && !loading_) Load();
}

void Form::Load() {
  // Loading a loaded form unloads it first, unload handler included; if that handler throws, the
  // load does not take place.
  if (loaded_) Unload();
  loading_ = true;
  ResetToDesign();
  // Set before OnLoad runs, so that the handler can use the form's properties without loading it
  // again.
  loaded_ = true;
  loading_ = false;
  RestartTimers();
  if (OnLoad) OnLoad();
}

void Form::Unload() {
  if (!loaded_ || unloading_) return;
  unloading_ = true;
  try {
    // The handler runs while the form is still loaded, so it sees the live values, not the design.
    if (OnUnload) OnUnload();
  } catch (...) {
    // A throwing handler cancels the unload: the form stays loaded, and clearing the flag lets a
    // later Unload try again.
    unloading_ = false;
    throw;
  }
  if (visible_) {
    visible_ = false;
    app_->FormHidden(*this);
  }
  loaded_ = false;
  // unloading_ is still set here, which keeps property access during the reset from loading the
  // form anew.
  ResetToDesign();
  unloading_ = false;
  app_->RequestRender();
}

void Form::RestartTimers() {
  for (auto& c : controls_) {
    if (auto* t = dynamic_cast<Timer*>(c.get())) t->Restart();
  }
}

void Form::Show() {
  EnsureLoaded();
  if (!loaded_) return;  // the load handler unloaded it again
  visible_ = true;
  EnsureFocus();
  app_->FormShown(*this);
}

void Form::ShowModal() {
  EnsureLoaded();
  if (!loaded_) return;
  app_->RunModal(*this);
}

void Form::Hide() {
  if (!loaded_ || !visible_) return;
  visible_ = false;
  app_->FormHidden(*this);
}

void Form::SetVisible(bool visible) {
  if (visible) {
    Show();
  } else {
    Hide();
  }
}

// ---- focus ----

std::vector<Control*> Form::TabOrder() const {
  std::vector<Control*> order;
  for (const auto& c : controls_) {
    if (c->CanFocus() && c->TabStop()) order.push_back(c.get());
  }
  // The sort is stable, so controls with equal TabIndex keep their order in controls_, which
  // BringToFront and SendToBack can change.
  std::stable_sort(order.begin(), order.end(),
                   [](const Control* a, const Control* b) { return a->TabIndex() < b->TabIndex(); });
  return order;
}

Control* Form::ActiveControl() const {
  if (!loaded_) return nullptr;
  // When the stored focus is missing or unusable, the first control in tab order stands in for it,
  // but focus_ is not changed and no focus events run.
  if (focus_ != nullptr && focus_->CanFocus()) return focus_;
  const std::vector<Control*> order = TabOrder();
  return order.empty() ? nullptr : order.front();
}

void Form::FocusControl(Control* control) {
  if (control == focus_) return;
  Control* old = focus_;
  // Stored before the events run, so the LostFocus handler already finds the new control in place.
  focus_ = control;
  if (old != nullptr && old->OnLostFocus) old->OnLostFocus();
  // The LostFocus handler may have moved the focus elsewhere; the control then no longer has it
  // and gets no GotFocus.
  if (focus_ == control && control != nullptr && control->OnGotFocus) control->OnGotFocus();
  app_->RequestRender();
}

void Form::EnsureFocus() {
  if (focus_ != nullptr && focus_->CanFocus()) return;
  const std::vector<Control*> order = TabOrder();
  if (!order.empty()) FocusControl(order.front());
}

void Form::FocusNext(int direction) {
  const std::vector<Control*> order = TabOrder();
  if (order.empty()) {
    FocusControl(nullptr);
    return;
  }
  const int n = static_cast<int>(order.size());
  const auto it = std::find(order.begin(), order.end(), focus_);
  int next = 0;
  if (it != order.end()) {
    // Adding n - 1 steps back without going negative: with three controls, back from position 0 is
    // (0 + 2) % 3 = 2.
    next = (static_cast<int>(it - order.begin()) + (direction < 0 ? n - 1 : 1)) % n;
  } else if (focus_ != nullptr) {
    // The focused control left the tab order (hidden, disabled): go on from its place.
    const int from = focus_->TabIndex();
    next = direction < 0 ? n - 1 : 0;
    for (int i = 0; i < n; ++i) {
      const int k = direction < 0 ? n - 1 - i : i;
      const int ti = order[static_cast<std::size_t>(k)]->TabIndex();
      // Takes the nearest index beyond the old one in the direction of travel. With 0, 2 and 5
      // left and the focus lost at 3, forward picks 5 and backward picks 2. If none lies beyond,
      // the default set above wraps round to the first or last.
      if (direction < 0 ? ti < from : ti > from) {
        next = k;
        break;
      }
    }
  }
  FocusControl(order[static_cast<std::size_t>(next)]);
}

void Form::MoveInDrawOrder(Control& control, bool front) {
  auto it =
      std::find_if(controls_.begin(), controls_.end(), [&](const auto& c) { return c.get() == &control; });
  if (it == controls_.end()) return;
  // Only the owning pointer moves; the control keeps its address, so focus_ and container links to
  // it stay valid.
  std::unique_ptr<Control> owned = std::move(*it);
  controls_.erase(it);
  if (front) {
    // The end of the list is the front, because later controls are drawn over earlier ones.
    controls_.push_back(std::move(owned));
  } else {
    controls_.insert(controls_.begin(), std::move(owned));
  }
  app_->RequestRender();
}

// ---- drawing and input ----

Rect Form::ScreenRect() const {
  // Top and Left count from the application's client area, so its offset is added to get screen
  // cells.
  return Rect{s_.top + Application::kClientTop, s_.left + Application::kClientLeft, s_.height, s_.width};
}

Rect Form::ClientScreenRect() const {
  Rect r = ScreenRect();
  if (s_.border != BorderStyle::None) {
    r.top += 1;
    r.left += 1;
    r.height = std::max(0, r.height - 2);
    r.width = std::max(0, r.width - 2);
  }
  return r;
}

void Form::Draw(CellBuffer& frame, const ScreenSettings& settings, bool active) {
  const Rect outer = ScreenRect();
  Painter p(frame, settings, outer, outer.top, outer.left);
  const uint8_t attr = MakeAttr(s_.fore, s_.back);
  p.Fill(Rect{0, 0, outer.height, outer.width}, ' ', attr);
  if (s_.border != BorderStyle::None) {
    const uint8_t borderAttr =
        active ? MakeAttr(settings.Get(setting::ActiveBorderFore), settings.Get(setting::ActiveBorderBack))
               : attr;
    p.Box(Rect{0, 0, outer.height, outer.width}, s_.border, borderAttr);
    if (HasCloseBox()) p.Text(0, kCloseBoxLeft, kCloseBox, borderAttr);
    if (!s_.caption.empty() && outer.width > 4) {
      const uint8_t titleAttr = MakeAttr(settings.Get(setting::TitleFore), settings.Get(setting::TitleBack));
      std::string title = " " + s_.caption + " ";
      // Cut to leave both corners of the border free.
      if (static_cast<int>(title.size()) > outer.width - 2)
        title.resize(static_cast<std::size_t>(outer.width - 2));
      // In a form 20 wide, the caption "Main" with its two blanks is 6 long and starts at column
      // (20 - 6) / 2 = 7.
      p.Text(0, (outer.width - static_cast<int>(title.size())) / 2, title, titleAttr);
    }
  }
  const Rect client = ClientScreenRect();
  Painter cp(frame, settings, client, client.top, client.left);
  for (auto& c : controls_) {
    if (!c->Shown() || c->Kind() == ControlKind::Timer) {
      // An empty rectangle takes the control out of mouse hit tests, cursor placement and the
      // popup pass below.
      c->SetDrawnRect(Rect{});
      continue;
    }
    const Rect local{c->FormTop(), c->FormLeft(), c->Height(), c->Width()};
    // A contained control is clipped to the inside of each container around it.
    Rect clip = client;
    for (const Control* k = c->Container(); k != nullptr; k = k->Container()) {
      Rect inside = k->InsideRect();
      inside.top += k->FormTop();
      inside.left += k->FormLeft();
      clip = clip.Intersect(cp.ToScreen(inside));
    }
    const Rect screen = cp.ToScreen(local);
    // The origin stays at the control's true corner even when that is clipped away, so a partly
    // hidden control is cut off rather than shifted.
    Painter sub(frame, settings, clip.Intersect(screen), screen.top, screen.left);
    c->Draw(sub);
    c->SetDrawnRect(screen.Intersect(clip));
  }
  // Popups (open drop-down lists) lie above every control.
  for (auto& c : controls_) {
    if (c->DrawnRect().Empty()) continue;
    // Popups are clipped to the client area only, so an open list may reach outside the container
    // that holds its control.
    Painter popup(frame, settings, client, client.top + c->FormTop(), client.left + c->FormLeft());
    c->DrawPopup(popup);
  }
}

bool Form::CursorOnScreen(int& row, int& col) const {
  const Control* c = ActiveControl();
  if (c == nullptr || c->DrawnRect().Empty()) return false;
  int r = 0, k = 0;
  if (!c->CursorAt(r, k)) return false;
  const Rect client = ClientScreenRect();
  row = client.top + c->FormTop() + r;
  col = client.left + c->FormLeft() + k;
  const Rect drawn = c->DrawnRect();
  if (drawn.Contains(row, col)) return true;
  // A caret after the last character of a full box stands one cell past the
  // box; where the form has no room there (or the box is cut off), on the
  // box's last cell.
  if (k == c->Width() && col == drawn.Right() && row >= drawn.top && row < drawn.Bottom()) {
    if (client.Contains(row, col)) return true;
    // For a box drawn in columns 10 to 14, a caret at column 15 goes back to 14.
    col = drawn.Right() - 1;
    return true;
  }
  return false;
}

bool Form::HandleKey(const KeyEvent& key) {
  Control* c = ActiveControl();
  // With no control to take the key, the form's own handlers see it even without KeyPreview.
  const bool preview = s_.keyPreview || c == nullptr;
  const bool tab = (key.code == keys::Tab && !key.ctrl) || key.code == keys::BackTab;
  // Tab is used up before any key handler runs. Ctrl+Tab is not counted as a tab here and goes on
  // as a character key.
  if (tab && !key.alt) {
    FocusNext(key.code == keys::BackTab || key.shift ? -1 : 1);
    return true;
  }
  if (key.code == keys::F1 + 3 && key.ctrl && !key.alt && HasCloseBox()) {
    Close();
    return true;
  }
  if (key.alt) {
    // Code 0 must not get through: it would match every control without an access key, as
    // AccessKey gives 0 for those.
    if (key.code <= 0 || key.code > 255) return false;
    const char letter = static_cast<char>(std::tolower(key.code));
    for (auto& ctl : controls_) {
      if (ctl->Visible() && ctl->Enabled() && ctl->AccessKey() == letter) {
        ctl->AccessKeyPressed();
        return true;
      }
    }
    return false;
  }
  if (key.code >= 1 && key.code <= 255) {
    int k = key.code;
    if (preview && OnKeyPress) {
      OnKeyPress(k);
      if (k == 0) return true;
    }
    if (!loaded_) return true;  // the handler unloaded the form
    // Asked again, because the form's handler may have moved the focus.
    c = ActiveControl();
    const bool onButton = c != nullptr && c->Kind() == ControlKind::CommandButton;
    const bool ownKeys = c != nullptr && c->TakesEnterAndEsc();
    // Enter on a focused button is left to that button, even if another is the Default. The test
    // uses k, so a key that the form's handler turned into Enter counts too.
    if (k == keys::Enter && !onButton && !ownKeys) {
      for (auto& ctl : controls_) {
        auto* b = dynamic_cast<CommandButton*>(ctl.get());
        if (b != nullptr && b->Default() && b->Visible() && b->Enabled()) {
          b->Press();
          return true;
        }
      }
    }
    // Unlike Enter, Esc reaches the Cancel button even when another button has the focus.
    if (k == keys::Esc && !ownKeys) {
      for (auto& ctl : controls_) {
        auto* b = dynamic_cast<CommandButton*>(ctl.get());
        if (b != nullptr && b->Cancel() && b->Visible() && b->Enabled()) {
          b->Press();
          return true;
        }
      }
    }
    if (c == nullptr) return true;
    if (c->OnKeyPress) {
      c->OnKeyPress(k);
      if (k == 0) return true;
    }
    // If the handler unloaded the form or moved the focus, the key is dropped, so that it does not
    // land in a different control.
    if (!loaded_ || c != ActiveControl()) return true;
    // The copy keeps Shift and the other key state; only the code takes the handler's replacement.
    KeyEvent applied = key;
    applied.code = k;
    c->ApplyKey(applied);
    return true;
  }
  int k = key.code;
  if (preview && OnKeyDown) {
    OnKeyDown(k, key.shift);
    if (k == 0) return true;
  }
  if (!loaded_) return true;
  c = ActiveControl();
  if (c == nullptr) return true;
  if (c->OnKeyDown) {
    c->OnKeyDown(k, key.shift);
    if (k == 0) return true;
  }
  if (!loaded_ || c != ActiveControl()) return true;
  KeyEvent applied = key;
  applied.code = k;
  // Character keys count as used once they get this far, but for other keys the control's own
  // answer is returned, so the caller learns when nothing used the key.
  return c->ApplyKey(applied);
}

bool Form::HandleMouse(const MouseEvent& mouse) {
  const Rect outer = ScreenRect();
  if (mouse.action == MouseAction::Press && HasCloseBox() && mouse.row == outer.top &&
      mouse.col >= outer.left + kCloseBoxLeft && mouse.col < outer.left + kCloseBoxLeft + kCloseBoxWidth) {
    Close();
    return true;
  }
  const Rect client = ClientScreenRect();
  // Backwards through the drawing order, so the topmost comes first. Popups get a pass of their
  // own because they lie above every control, whatever the order of their owners.
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    Control* c = it->get();
    if (c->DrawnRect().Empty() || !c->Enabled()) continue;
    if (c->ApplyPopupMouse(mouse, mouse.row - (client.top + c->FormTop()),
                           mouse.col - (client.left + c->FormLeft()))) {
      return true;
    }
  }
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    Control* c = it->get();
    if (!c->DrawnRect().Contains(mouse.row, mouse.col)) continue;
    // A disabled control still covers what lies beneath it, so the event ends here.
    if (!c->Enabled()) return true;
    const int row = mouse.row - (client.top + c->FormTop());
    const int col = mouse.col - (client.left + c->FormLeft());
    const bool press = mouse.action == MouseAction::Press;
    // The focus moves first, so LostFocus and GotFocus handlers run before the control acts on the
    // press.
    if (press && c->CanFocus()) c->SetFocus();
    const ControlKind kind = c->Kind();
    c->ApplyMouse(mouse, row, col);
    if (press && (kind == ControlKind::Label || kind == ControlKind::TextBox || kind == ControlKind::Other)) {
      if (c->OnClick) c->OnClick();
      // A double click runs OnClick as well, and before OnDblClick.
      if (mouse.clicks >= 2 && c->OnDblClick) c->OnDblClick();
    }
    return true;
  }
  // An event on the form that hits no control still counts as used; one outside it does not.
  return ScreenRect().Contains(mouse.row, mouse.col);
}

// ---- registry ----

Form& FormRegistry::Add(const std::string& name, const std::function<void(Form&)>& design) {
  auto form = std::make_unique<Form>(*app_, name);
  if (design) design(*form);
  return Add(std::move(form));
}

Form& FormRegistry::Add(std::unique_ptr<Form> form) {
  // Find ignores case, so "Main" and "MAIN" clash.
  if (Find(form->Name()) != nullptr) throw std::invalid_argument("form " + form->Name() + " exists already");
  // A form handed over while still in design gets its design frozen here; one that has already
  // done so keeps it.
  if (form->Designing()) form->KeepDesign();
  forms_.push_back(std::move(form));
  return *forms_.back();
}

void FormRegistry::Remove(Form& form) {
  auto it = std::find_if(forms_.begin(), forms_.end(), [&](const auto& f) { return f.get() == &form; });
  if (it == forms_.end()) return;
  if (form.Visible()) app_->FormHidden(form);
  // Taken out of the list before it is destroyed at the end of the function, so a lookup during
  // its destruction does not find it. OnUnload is not run here.
  std::unique_ptr<Form> owned = std::move(*it);
  forms_.erase(it);
}

void FormRegistry::Clear() {
  // Destroys the newest form first, each one after it has left the list.
  while (!forms_.empty()) {
    std::unique_ptr<Form> owned = std::move(forms_.back());
    forms_.pop_back();
  }
}

Form* FormRegistry::Find(const std::string& name) const {
  for (const auto& f : forms_) {
    if (SameName(f->Name(), name)) return f.get();
  }
  return nullptr;
}

Form& FormRegistry::Get(const std::string& name) const {
  Form* f = Find(name);
  if (f == nullptr) throw NameNotFound("form " + name + " does not exist");
  return *f;
}

}  // namespace winsys
