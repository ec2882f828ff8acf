#include "display/Wallpaper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace zarn {
namespace {

using winsys::Cell;
using winsys::MakeAttr;

// Code page 437 characters of the pictures.
constexpr uint8_t kBlank = 32;
constexpr uint8_t kBlock = 219;
constexpr uint8_t kHoriz = 196;
constexpr uint8_t kVert = 179;
constexpr uint8_t kTL = 218;
constexpr uint8_t kTR = 191;
constexpr uint8_t kBL = 192;
constexpr uint8_t kBR = 217;
constexpr uint8_t kTeeDown = 194;  // ┬
constexpr uint8_t kTeeUp = 193;    // ┴

const Cell kClear{kBlank, MakeAttr(7, 0)};

// The cell at a row and column counted from 1, as the pictures are laid out.
Cell At(const std::vector<Cell>& screen, int row, int col) {
  return screen.at(static_cast<std::size_t>((row - 1) * 80 + (col - 1)));
}

struct RowRange {
  int first;
  int last;
  char kind;
};

// Logo banner rows, from the line sequences of the three screen modes.
std::vector<RowRange> LogoRows(int rows) {
  if (rows == 25) {
    return {{2, 2, 'T'},   {3, 3, 'S'},   {4, 4, 'F'},   {5, 9, 'P'},   {10, 10, 'F'},
            {11, 15, 'P'}, {16, 16, 'F'}, {17, 17, 'S'}, {18, 18, '1'}, {19, 19, '2'},
            {20, 20, '3'}, {21, 21, 'S'}, {22, 22, 'B'}};
  }
  const int d = rows == 50 ? 2 : 0;
  std::vector<RowRange> r = {{2, 2, 'E'},   {3, 3, 'T'},   {4, 6, 'S'},   {7, 8, 'F'},   {9, 16, 'P'},
                             {17, 18, 'F'}, {19, 26, 'P'}, {27, 28, 'F'}, {29, 30, 'S'}, {31, 31, '1'},
                             {32, 32, 'S'}, {33, 33, '2'}, {34, 34, 'S'}, {35, 35, '3'}, {36, 40, 'S'},
                             {41, 41, 'B'}, {42, 42, 'E'}};
  for (RowRange& x : r) {
    x.first += d;
    x.last += d;
  }
  return r;
}

char LogoKind(int rows, int row) {
  for (const RowRange& r : LogoRows(rows)) {
    if (row >= r.first && row <= r.last) return r.kind;
  }
  return 0;
}

struct PaneRows {
  int upperFirst, upperLast, lowerFirst, lowerLast;
};
PaneRows LogoPanes(int rows) {
  if (rows == 25) return {5, 9, 11, 15};
  if (rows == 43) return {9, 16, 19, 26};
  return {11, 18, 21, 28};
}

// What the Logo shows at a cell, from the banner's line kinds and panes.
Cell ExpectedLogo(int rows, int row, int col) {
  const char kind = LogoKind(rows, row);
  if (kind == 0 || col < 20 || col > 57) return kClear;
  const uint8_t banner = MakeAttr(0, 7);
  const bool side = col == 21 || col == 56;
  if (col == 20 || col == 57 || kind == 'E') return {kBlank, banner};
  switch (kind) {
    case 'T':
      return {static_cast<uint8_t>(col == 21 ? kTL : col == 56 ? kTR : kHoriz), banner};
    case 'B':
      return {static_cast<uint8_t>(col == 21 ? kBL : col == 56 ? kBR : kHoriz), banner};
    case 'S':
      return {side ? kVert : kBlank, banner};
    case 'F':
      if (side) return {kVert, banner};
      return {col >= 29 && col <= 48 ? kBlock : kBlank, banner};
    case 'P': {
      if (side) return {kVert, banner};
      if (col == 29 || col == 30 || col == 38 || col == 39 || col == 47 || col == 48) return {kBlock, banner};
      const PaneRows p = LogoPanes(rows);
      const bool upper = row >= p.upperFirst && row <= p.upperLast;
      const bool lower = row >= p.lowerFirst && row <= p.lowerLast;
      const bool left = col >= 31 && col <= 37;
      const bool right = col >= 40 && col <= 46;
      if ((upper || lower) && (left || right)) {
        const int fore = upper ? (left ? 4 : 2) : (left ? 1 : 14);
        return {kBlock, MakeAttr(fore, 7)};
      }
      return {kBlank, banner};
    }
    default: {  // caption lines
      if (side) return {kVert, banner};
      const std::string caption = kLogoCaptions[kind - '1'];
      const int left = 22 + (34 - static_cast<int>(caption.size())) / 2;
      const int i = col - left;
      if (i >= 0 && i < static_cast<int>(caption.size())) {
        return {static_cast<uint8_t>(caption[static_cast<std::size_t>(i)]), banner};
      }
      return {kBlank, banner};
    }
  }
}

struct WindowLine {
  char kind;  // t top, p pane, b bottom, m beam
  int n;      // blocks after the window, or leading blanks of a beam
};

std::vector<WindowLine> WindowLines(int rows) {
  if (rows == 25) {
    return {{'t', 0},  {'p', 2},  {'p', 5},  {'p', 11}, {'p', 14}, {'p', 18}, {'b', 21},
            {'t', 24}, {'p', 27}, {'p', 30}, {'p', 35}, {'p', 37}, {'p', 40}, {'b', 42},
            {'m', 1},  {'m', 3},  {'m', 5},  {'m', 6},  {'m', 8},  {'m', 10}};
  }
  return {{'t', 0},  {'p', 2},  {'p', 5},  {'p', 7},  {'p', 11}, {'p', 14}, {'p', 18}, {'b', 21}, {'t', 24},
          {'p', 27}, {'p', 30}, {'p', 32}, {'p', 35}, {'p', 37}, {'p', 40}, {'b', 42}, {'m', 1},  {'m', 3},
          {'m', 5},  {'m', 6},  {'m', 8},  {'m', 10}, {'m', 11}, {'m', 14}, {'m', 16}, {'m', 19}};
}

int WindowFirstRow(int rows) { return rows == 25 ? 4 : rows == 43 ? 10 : 12; }

// What the Window picture shows at a cell, from its line kinds.
Cell ExpectedWindow(int rows, int row, int col) {
  const std::vector<WindowLine> lines = WindowLines(rows);
  const int i = row - WindowFirstRow(rows);
  if (i < 0 || i >= static_cast<int>(lines.size()) || col < 20) return kClear;
  const WindowLine l = lines[static_cast<std::size_t>(i)];
  const uint8_t yellow = MakeAttr(14, 0);
  if (l.kind == 'm') return {col < 20 + l.n ? kBlank : kBlock, yellow};
  const int x = col - 20;  // 0 to 17 is the two window boxes
  if (x >= 18) return x < 18 + l.n ? Cell{kBlock, yellow} : kClear;
  const int inBox = x % 9;  // 0 left edge, 1 to 7 inside, 8 right edge
  uint8_t ch = 0;
  if (l.kind == 't') ch = inBox == 0 ? kTL : inBox == 8 ? kTR : kHoriz;
  if (l.kind == 'b') ch = inBox == 0 ? kBL : inBox == 8 ? kBR : kHoriz;
  if (l.kind == 'p') ch = inBox == 0 || inBox == 8 ? kVert : kBlock;
  return {ch, yellow};
}

Cell ExpectedBricks(int row, int col) {
  const bool odd = row % 2 == 1;
  uint8_t ch = kHoriz;
  if (col % 8 == 3) ch = odd ? kTeeUp : kTeeDown;
  if (col % 8 == 7) ch = odd ? kTeeDown : kTeeUp;
  return {ch, MakeAttr(0, 4)};
}

std::string Show(const Cell& c) {
  return "char " + std::to_string(c.ch) + " fore " + std::to_string(winsys::ForeOf(c.attr)) + " back " +
         std::to_string(winsys::BackOf(c.attr));
}

TEST(WallpaperImage, EveryCellOfEveryPictureInEveryMode) {
  struct Picture {
    int number;
    const char* name;
    Cell (*expected)(int rows, int row, int col);
  };
  const Picture pictures[] = {
      {kLogoPicture, "Logo", ExpectedLogo},
      {kBricksPicture, "Bricks", [](int, int row, int col) { return ExpectedBricks(row, col); }},
      {kWindowPicture, "Window", ExpectedWindow},
  };
  for (const Picture& p : pictures) {
    for (const int rows : {25, 43, 50}) {
      const std::vector<Cell> screen = WallpaperImage(p.number, rows);
      ASSERT_EQ(screen.size(), static_cast<std::size_t>(80 * rows)) << p.name << " " << rows;
      int wrong = 0;
      for (int row = 1; row <= rows; ++row) {
        for (int col = 1; col <= 80; ++col) {
          const Cell want = p.expected(rows, row, col);
          const Cell got = At(screen, row, col);
          if (got != want && ++wrong <= 5) {
            ADD_FAILURE() << p.name << " " << rows << " rows, row " << row << " column " << col << ": got "
                          << Show(got) << ", want " << Show(want);
          }
        }
      }
      EXPECT_EQ(wrong, 0) << p.name << " " << rows;
    }
  }
}

// Distinctive cells, read straight off the picture tables.
TEST(WallpaperImage, DistinctiveCells) {
  struct Case {
    int picture, rows, row, col;
    Cell want;
  };
  const uint8_t banner = MakeAttr(0, 7);
  const uint8_t brick = MakeAttr(0, 4);
  const uint8_t yellow = MakeAttr(14, 0);
  const Case cases[] = {
      // Logo, 25 rows: banner rows 2 to 22, columns 20 to 57.
      {1, 25, 1, 20, kClear},
      {1, 25, 2, 19, kClear},
      {1, 25, 2, 20, {kBlank, banner}},
      {1, 25, 2, 21, {kTL, banner}},
      {1, 25, 2, 56, {kTR, banner}},
      {1, 25, 2, 58, kClear},
      {1, 25, 4, 29, {kBlock, banner}},
      {1, 25, 4, 48, {kBlock, banner}},
      {1, 25, 4, 49, {kBlank, banner}},
      {1, 25, 5, 31, {kBlock, MakeAttr(4, 7)}},
      {1, 25, 9, 46, {kBlock, MakeAttr(2, 7)}},
      {1, 25, 10, 35, {kBlock, banner}},
      {1, 25, 11, 37, {kBlock, MakeAttr(1, 7)}},
      {1, 25, 15, 40, {kBlock, MakeAttr(14, 7)}},
      {1, 25, 15, 38, {kBlock, banner}},
      {1, 25, 22, 21, {kBL, banner}},
      {1, 25, 22, 57, {kBlank, banner}},
      {1, 25, 23, 21, kClear},
      {1, 25, 25, 80, kClear},
      // Logo, 43 rows: an empty banner line above the top and below the bottom.
      {1, 43, 2, 21, {kBlank, banner}},
      {1, 43, 3, 21, {kTL, banner}},
      {1, 43, 9, 31, {kBlock, MakeAttr(4, 7)}},
      {1, 43, 26, 46, {kBlock, MakeAttr(14, 7)}},
      {1, 43, 41, 56, {kBR, banner}},
      {1, 43, 42, 57, {kBlank, banner}},
      {1, 43, 43, 30, kClear},
      // Logo, 50 rows: two rows lower.
      {1, 50, 3, 30, kClear},
      {1, 50, 5, 21, {kTL, banner}},
      {1, 50, 11, 40, {kBlock, MakeAttr(2, 7)}},
      {1, 50, 28, 31, {kBlock, MakeAttr(1, 7)}},
      {1, 50, 44, 40, {kBlank, banner}},
      {1, 50, 45, 40, kClear},
      // Bricks: joints from column 3 every fourth column, swapped row by row.
      {2, 25, 1, 1, {kHoriz, brick}},
      {2, 25, 1, 3, {kTeeUp, brick}},
      {2, 25, 1, 7, {kTeeDown, brick}},
      {2, 25, 2, 3, {kTeeDown, brick}},
      {2, 25, 2, 7, {kTeeUp, brick}},
      {2, 25, 25, 79, {kTeeDown, brick}},
      {2, 25, 25, 80, {kHoriz, brick}},
      {2, 43, 43, 79, {kTeeDown, brick}},
      {2, 43, 43, 80, {kHoriz, brick}},
      {2, 50, 50, 75, {kTeeDown, brick}},
      {2, 50, 50, 79, {kTeeUp, brick}},
      {2, 50, 50, 80, {kHoriz, brick}},
      // Window: 25 rows from row 4, beam to column 80 until row 23.
      {3, 25, 3, 20, kClear},
      {3, 25, 4, 20, {kTL, yellow}},
      {3, 25, 4, 37, {kTR, yellow}},
      {3, 25, 4, 38, kClear},
      {3, 25, 5, 21, {kBlock, yellow}},
      {3, 25, 5, 39, {kBlock, yellow}},
      {3, 25, 5, 40, kClear},
      {3, 25, 10, 58, {kBlock, yellow}},
      {3, 25, 10, 59, kClear},
      {3, 25, 17, 79, {kBlock, yellow}},
      {3, 25, 17, 80, kClear},
      {3, 25, 18, 20, {kBlank, yellow}},
      {3, 25, 18, 21, {kBlock, yellow}},
      {3, 25, 23, 29, {kBlank, yellow}},
      {3, 25, 23, 30, {kBlock, yellow}},
      {3, 25, 23, 80, {kBlock, yellow}},
      {3, 25, 24, 80, kClear},
      {3, 43, 9, 20, kClear},
      {3, 43, 10, 20, {kTL, yellow}},
      {3, 43, 35, 80, {kBlock, yellow}},
      {3, 43, 35, 38, {kBlank, yellow}},
      {3, 43, 35, 39, {kBlock, yellow}},
      {3, 43, 36, 80, kClear},
      {3, 50, 12, 20, {kTL, yellow}},
      {3, 50, 37, 80, {kBlock, yellow}},
      {3, 50, 38, 80, kClear},
  };
  for (const Case& c : cases) {
    const Cell got = At(WallpaperImage(c.picture, c.rows), c.row, c.col);
    EXPECT_EQ(got, c.want) << "picture " << c.picture << ", " << c.rows << " rows, row " << c.row
                           << " column " << c.col << ": got " << Show(got) << ", want " << Show(c.want);
  }
}

TEST(WallpaperImage, TheLogoCaptionsAreOurOwnAndFitTheBanner) {
  const std::vector<Cell> screen = WallpaperImage(kLogoPicture, 25);
  std::string first;
  for (int col = 22; col <= 55; ++col) first += static_cast<char>(At(screen, 18, col).ch);
  EXPECT_NE(first.find("ZARN"), std::string::npos) << first;
  for (const char* caption : kLogoCaptions) {
    const std::string text = caption;
    EXPECT_FALSE(text.empty());
    EXPECT_LE(text.size(), 34u) << text;
  }
}

// Row counts the layouts are not made for still give a whole, sound screen.
TEST(WallpaperImage, OtherRowCountsAndPictureNumbers) {
  struct Case {
    const char* name;
    int picture;
    int rows;
    int row, col;  // a cell to look at (0: none)
    Cell want;
  };
  const Case cases[] = {
      {"Logo on 30 rows uses the 25-row layout", 1, 30, 2, 21, {kTL, MakeAttr(0, 7)}},
      {"below it the screen stays clear", 1, 30, 23, 21, kClear},
      {"Logo on 45 rows uses the 43-row layout", 1, 45, 3, 21, {kTL, MakeAttr(0, 7)}},
      {"Window on 60 rows uses the 50-row layout", 3, 60, 12, 20, {kTL, MakeAttr(14, 0)}},
      {"Logo cut off on 10 rows", 1, 10, 10, 30, {kBlock, MakeAttr(0, 7)}},
      {"Window cut off on 5 rows", 3, 5, 5, 21, {kBlock, MakeAttr(14, 0)}},
      {"Bricks on 30 rows fill the last row", 2, 30, 30, 80, {kHoriz, MakeAttr(0, 4)}},
      {"Bricks on 1 row", 2, 1, 1, 3, {kTeeUp, MakeAttr(0, 4)}},
      {"picture 0 is a clear screen", 0, 25, 2, 21, kClear},
      {"picture 4 is a clear screen", 4, 25, 25, 80, kClear},
      {"picture -1 is a clear screen", -1, 25, 1, 1, kClear},
      {"no rows", 1, 0, 0, 0, kClear},
      {"negative rows", 2, -3, 0, 0, kClear},
  };
  for (const Case& c : cases) {
    const std::vector<Cell> screen = WallpaperImage(c.picture, c.rows);
    ASSERT_EQ(screen.size(), static_cast<std::size_t>(80 * std::max(c.rows, 0))) << c.name;
    if (c.row > 0) {
      EXPECT_EQ(At(screen, c.row, c.col), c.want) << c.name << ": got " << Show(At(screen, c.row, c.col));
    }
  }
}

// The writes that draw a picture stay on their rows; Bricks ends with the
// write that reaches the bottom-right cell.
TEST(WallpaperWrites, TextsNeverWrapAndBricksEndInTheLastCell) {
  for (const int picture : {kLogoPicture, kBricksPicture, kWindowPicture}) {
    for (const int rows : {1, 10, 25, 30, 43, 50, 60}) {
      const std::vector<ScreenText> writes = WallpaperWrites(picture, rows);
      if (rows >= 25) {
        EXPECT_FALSE(writes.empty()) << picture << " " << rows;
      }
      for (const ScreenText& t : writes) {
        EXPECT_GE(t.row, 0);
        EXPECT_LT(t.row, rows) << picture << " " << rows;
        EXPECT_GE(t.column, 0);
        EXPECT_LE(t.column + static_cast<int>(t.text.size()), 80)
            << picture << " " << rows << " row " << t.row;
      }
    }
  }
  for (const int rows : {25, 43, 50}) {
    const std::vector<ScreenText> bricks = WallpaperWrites(kBricksPicture, rows);
    ASSERT_EQ(bricks.size(), static_cast<std::size_t>(rows));
    EXPECT_EQ(bricks.back().row, rows - 1);
    EXPECT_EQ(bricks.back().column + static_cast<int>(bricks.back().text.size()), 80);
  }
}

}  // namespace
}  // namespace zarn
