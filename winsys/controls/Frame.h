// A frame: a box with a caption in its top line that groups the controls
// placed in it (Control::SetContainer). The contained controls stand inside
// the box line: their (0, 0) is the cell below and right of the top-left
// corner. Hiding the frame hides what it holds. A frame never takes the
// focus; its access letter ("&ForeColor") moves the focus to the first
// control in it that is a tab stop (or, when none is, the first that can
// take the focus).
//
// Colours: the box and caption in ForeColor on BackColor, the access letter
// in the access-key colour (setting 0), a disabled frame's caption in
// setting 8. With the three-dimensional look (setting 15) the box is etched
// into the form: its top and left lines dark grey, its bottom and right
// lines white; without it the box is one flat line in ForeColor.
#pragma once

#include <string>

#include "winsys/core/Control.h"

namespace winsys {

class Frame : public Control {
 public:
  Frame(Form& parent, std::string name, int index);
  ControlKind Kind() const override { return ControlKind::Frame; }

  const std::string& Caption() const;
  void SetCaption(const std::string& caption);

  bool CanFocus() const override { return false; }
  Rect InsideRect() const override;
  void Draw(Painter& p) override;
  char AccessKey() const override;
  void AccessKeyPressed() override;
  void SaveDesign() override;
  void RestoreDesign() override;

  // Colours of the etched box in the three-dimensional look.
  static constexpr int kShadeColor = 8;
  static constexpr int kLightColor = 15;

 private:
  struct State {
    std::string caption;
  };
  State s_, design_;
};

}  // namespace winsys
