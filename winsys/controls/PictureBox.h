// A picture box: a rectangle in its own BackColor on which the program
// prints text in its ForeColor. It can stand in a control array (one name,
// an index per box) and takes the focus like any other control, so TabStop
// decides whether Tab reaches it; it shows no text cursor.
//
// Print writes a line at the print position (CurrentY, CurrentX) and moves
// the position to the start of the next row; Cls clears the box and puts the
// position back to the top-left cell. Printed text is clipped to the box.
//
// Events: Click on a mouse press (after the box took the focus), DblClick on
// the second press of a double click; KeyPress and KeyDown as for every
// control (the box itself uses no key).
#pragma once

#include <string>
#include <vector>

#include "winsys/core/Control.h"

namespace winsys {

class PictureBox : public Control {
 public:
  PictureBox(Form& parent, std::string name, int index);
  ControlKind Kind() const override { return ControlKind::PictureBox; }

  // Prints text (code page 437 bytes) from the print position.
  void Print(const std::string& text);
  // Clears everything printed.
  void Cls();
  int CurrentY() const;
  int CurrentX() const;
  void SetCurrentY(int row);
  void SetCurrentX(int col);
  // What is printed on a row of the box (blanks where nothing is), "" for a
  // row outside it.
  std::string RowText(int row) const;

  void Draw(Painter& p) override;
  bool ApplyMouse(const MouseEvent& mouse, int row, int col) override;
  void SaveDesign() override;
  void RestoreDesign() override;

 private:
  struct State {
    std::vector<std::string> rows;  // printed text, one string per box row
    int currentY = 0;
    int currentX = 0;
  };
  State s_, design_;
};

}  // namespace winsys
