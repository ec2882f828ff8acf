#include "winsys/platform/HeadlessBackend.h"

#include <stdexcept>

namespace winsys {

HeadlessBackend::HeadlessBackend(int rows, int columns)
    : rows_(rows), columns_(columns), cells_(static_cast<std::size_t>(rows * columns)) {}

void HeadlessBackend::WriteCells(int row, int col, std::span<const Cell> cells) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const int c = col + static_cast<int>(i);
    if (row < 0 || row >= rows_ || c < 0 || c >= columns_) continue;
    cells_[static_cast<std::size_t>(row * columns_ + c)] = cells[i];
    ++cellsWritten_;
  }
}

void HeadlessBackend::Flush(int cursorRow, int cursorCol, bool cursorVisible) {
  cursorRow_ = cursorRow;
  cursorCol_ = cursorCol;
  cursorVisible_ = cursorVisible;
  ++flushes_;
}

bool HeadlessBackend::ReadEvent(Event& event, int /*timeoutMs*/) {
  // Scripted time does not pass: an empty queue answers at once.
  while (!events_.empty() && events_.front().action) {
    auto action = std::move(events_.front().action);
    events_.pop_front();
    action();
  }
  if (events_.empty()) return false;
  event = events_.front().event;
  events_.pop_front();
  if (event.type == EventType::Resize) {
    // Resize events carry the new size in the mouse row/column fields.
    rows_ = event.mouse.row;
    columns_ = event.mouse.col;
    cells_.assign(static_cast<std::size_t>(rows_ * columns_), Cell{});
  }
  return true;
}

void HeadlessBackend::PushKey(int code, bool shift, bool ctrl, bool alt) {
  Event e;
  e.type = EventType::Key;
  e.key = KeyEvent{code, shift, ctrl, alt};
  events_.push_back({e, {}});
}

void HeadlessBackend::PushText(const std::string& text) {
  for (unsigned char c : text) PushKey(c);
}

void HeadlessBackend::PushClick(int row, int col, int clicks) {
  Event e;
  e.type = EventType::Mouse;
  e.mouse = MouseEvent{MouseAction::Press, 1, row, col, clicks};
  events_.push_back({e, {}});
  e.mouse.action = MouseAction::Release;
  e.mouse.clicks = 1;
  events_.push_back({e, {}});
}

void HeadlessBackend::Resize(int rows, int columns) {
  Event e;
  e.type = EventType::Resize;
  e.mouse.row = rows;
  e.mouse.col = columns;
  events_.push_back({e, {}});
}

void HeadlessBackend::PushAction(std::function<void()> action) {
  Scripted step;
  step.action = std::move(action);
  events_.push_back(std::move(step));
}

const Cell& HeadlessBackend::At(int row, int col) const {
  if (row < 0 || row >= rows_ || col < 0 || col >= columns_) throw std::out_of_range("cell");
  return cells_[static_cast<std::size_t>(row * columns_ + col)];
}

std::string HeadlessBackend::RowText(int row) const {
  std::string text;
  for (int c = 0; c < columns_; ++c) text += static_cast<char>(At(row, c).ch);
  return text;
}

std::string HeadlessBackend::ScreenText() const {
  std::string text;
  for (int r = 0; r < rows_; ++r) {
    if (r > 0) text += '\n';
    text += RowText(r);
  }
  return text;
}

bool HeadlessBackend::Contains(const std::string& text) const {
  for (int r = 0; r < rows_; ++r) {
    if (RowText(r).find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace winsys
