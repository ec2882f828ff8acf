// A check box: "[√] Caption" (check mark 251). Value 0 (clear) or 1
// (checked); Space, a click or Alt+access letter toggles it. Click runs
// whenever Value changes, also when the program sets it.
//
// Colours: ForeColor/BackColor; the access letter in the access-key colour
// (setting 0); disabled: setting 8.
#pragma once

#include <string>

#include "winsys/core/Control.h"

namespace winsys {

class CheckBox : public Control {
 public:
  CheckBox(Form& parent, std::string name, int index);
  ControlKind Kind() const override { return ControlKind::CheckBox; }

  const std::string& Caption() const;
  void SetCaption(const std::string& caption);
  int Value() const;
  // 0 clears, any other value checks (stored as 1).
  void SetValue(int value);

  void Draw(Painter& p) override;
  bool ApplyKey(const KeyEvent& key) override;
  bool ApplyMouse(const MouseEvent& mouse, int row, int col) override;
  bool CursorAt(int& row, int& col) const override;
  char AccessKey() const override;
  void AccessKeyPressed() override;
  void SaveDesign() override;
  void RestoreDesign() override;

 private:
  struct State {
    std::string caption;
    int value = 0;
  };
  State s_, design_;
};

}  // namespace winsys
