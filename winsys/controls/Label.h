// A caption on a form. Never takes the focus. The caption may span several
// lines (split at line feeds); each line is aligned within the width; lines
// beyond the height are not shown. Its colours are its own ForeColor and
// BackColor; an access letter ("&Wallpaper:") is drawn in the access-key
// colour (setting 0) and Alt+letter moves the focus to the next control in
// tab order after the label.
#pragma once

#include <string>

#include "winsys/core/Control.h"

namespace winsys {

enum class Alignment { Left, Right, Center };

class Label : public Control {
 public:
  Label(Form& parent, std::string name, int index);
  ControlKind Kind() const override { return ControlKind::Label; }

  const std::string& Caption() const;
  void SetCaption(const std::string& caption);
  Alignment GetAlignment() const;
  void SetAlignment(Alignment alignment);
  // When true (default) a '&' marks the access letter; false shows '&' as is.
  bool UseMnemonic() const;
  void SetUseMnemonic(bool on);

  bool CanFocus() const override { return false; }
  void Draw(Painter& p) override;
  char AccessKey() const override;
  void AccessKeyPressed() override;
  void SaveDesign() override;
  void RestoreDesign() override;

 private:
  struct State {
    std::string caption;
    Alignment alignment = Alignment::Left;
    bool useMnemonic = true;
  };
  State s_, design_;
};

}  // namespace winsys
