/*
 * Clips rectangles and keeps a grid of cells in one row-major vector. Single-cell writes check
 * their bounds, and text and area writes go through Set, so callers may pass positions partly or
 * wholly off the grid.
 */
#include "winsys/core/CellBuffer.h"

#include <algorithm>

namespace winsys {

Rect Rect::Intersect(const Rect& other) const {
  const int t = std::max(top, other.top);
  const int l = std::max(left, other.left);
  const int b = std::min(Bottom(), other.Bottom());
  const int r = std::min(Right(), other.Right());
  // Rectangles that are apart or merely touch give a zero size, never a negative one.
  if (b <= t || r <= l) return Rect{t, l, 0, 0};
  return Rect{t, l, b - t, r - l};
}

// Sizes are clamped before the product is taken, as a negative one cast to size_t would ask for a
// huge vector. This needs rows_ and columns_ declared before cells_.
CellBuffer::CellBuffer(int rows, int columns, Cell fill)
    : rows_(std::max(rows, 0)),
      columns_(std::max(columns, 0)),
      cells_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_), fill) {}

const Cell& CellBuffer::At(int row, int col) const {
  static const Cell kOutside{};
  if (row < 0 || row >= rows_ || col < 0 || col >= columns_) return kOutside;
  // Row 2, column 5 of an 80-column grid is cell 2 * 80 + 5 = 165.
  return cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                static_cast<std::size_t>(col)];
}

void CellBuffer::Set(int row, int col, Cell cell) {
  if (row < 0 || row >= rows_ || col < 0 || col >= columns_) return;
  cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(col)] =
      cell;
}

void CellBuffer::SetAttr(int row, int col, uint8_t attr) {
  if (row < 0 || row >= rows_ || col < 0 || col >= columns_) return;
  cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(col)]
      .attr = attr;
}

void CellBuffer::Fill(Cell cell) { std::fill(cells_.begin(), cells_.end(), cell); }

void CellBuffer::Fill(const Rect& area, Cell cell) {
  const Rect r = area.Intersect(Bounds());
  for (int row = r.top; row < r.Bottom(); ++row) {
    for (int col = r.left; col < r.Right(); ++col) Set(row, col, cell);
  }
}

void CellBuffer::Write(int row, int col, std::string_view text, uint8_t attr) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Set drops bytes off the grid: "HELLO" at column -2 shows "LLO" from column 0.
    Set(row, col + static_cast<int>(i), Cell{static_cast<uint8_t>(text[i]), attr});
  }
}

std::string CellBuffer::RowText(int row) const {
  std::string text;
  text.reserve(static_cast<std::size_t>(columns_));
  for (int c = 0; c < columns_; ++c) text += static_cast<char>(At(row, c).ch);
  return text;
}

}  // namespace winsys
