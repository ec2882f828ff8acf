// The frame that is composed each pass of the event loop and the copy of what
// the terminal shows. Present() sends only the runs of cells that differ.
// When the terminal is smaller than the frame, a message asking for a larger
// terminal is shown instead until it is resized.
#pragma once

#include "winsys/core/CellBuffer.h"
#include "winsys/platform/Backend.h"

namespace winsys {

class Screen {
 public:
  Screen(int rows, int columns);

  int Rows() const { return frame_.Rows(); }
  int Columns() const { return frame_.Columns(); }
  CellBuffer& Frame() { return frame_; }
  const CellBuffer& Frame() const { return frame_; }

  // Sends the changed cells and the cursor to the backend, then flushes.
  void Present(Backend& backend, int cursorRow, int cursorCol, bool cursorVisible);
  // Forgets what the terminal shows (after a resize): the next Present sends everything.
  void Invalidate() { valid_ = false; }
  // True when the last Present found the terminal too small.
  bool TooSmall() const { return tooSmall_; }

 private:
  void PresentTooSmall(Backend& backend);
  CellBuffer frame_;
  CellBuffer sent_;
  bool valid_ = false;
  bool tooSmall_ = false;
};

}  // namespace winsys
