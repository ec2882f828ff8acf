// A rectangle of character cells and the rectangle type used for all
// geometry in the window system.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "winsys/platform/Backend.h"

namespace winsys {

struct Rect {
  int top = 0;
  int left = 0;
  int height = 0;
  int width = 0;

  int Bottom() const { return top + height; }  // one past the last row
  int Right() const { return left + width; }   // one past the last column
  bool Empty() const { return height <= 0 || width <= 0; }
  bool Contains(int row, int col) const {
    return row >= top && row < Bottom() && col >= left && col < Right();
  }
  Rect Intersect(const Rect& other) const;
  friend bool operator==(const Rect&, const Rect&) = default;
};

// A rows x columns grid of cells. Writes outside the grid are ignored.
class CellBuffer {
 public:
  CellBuffer() = default;
  CellBuffer(int rows, int columns, Cell fill = Cell{});

  int Rows() const { return rows_; }
  int Columns() const { return columns_; }
  Rect Bounds() const { return Rect{0, 0, rows_, columns_}; }

  // Cell access; At() of a cell outside the grid gives a blank dummy cell.
  const Cell& At(int row, int col) const;
  void Set(int row, int col, Cell cell);
  // Changes only the attribute of a cell (shadows, highlights).
  void SetAttr(int row, int col, uint8_t attr);

  void Fill(Cell cell);
  void Fill(const Rect& area, Cell cell);
  // Writes text (code page 437 bytes) from (row, col) on one row; it never wraps.
  void Write(int row, int col, std::string_view text, uint8_t attr);

  // The row as code page 437 bytes.
  std::string RowText(int row) const;

  friend bool operator==(const CellBuffer&, const CellBuffer&) = default;

 private:
  int rows_ = 0;
  int columns_ = 0;
  std::vector<Cell> cells_;
};

}  // namespace winsys
