#include "display/Wallpaper.h"

#include <initializer_list>
#include <string_view>
#include <vector>

namespace zarn {
namespace {

constexpr char kBlock = '\xDB';        // full block
constexpr char kHorizontal = '\xC4';   // ─
constexpr char kVertical = '\xB3';     // │
constexpr char kTopLeft = '\xDA';      // ┌
constexpr char kTopRight = '\xBF';     // ┐
constexpr char kBottomLeft = '\xC0';   // └
constexpr char kBottomRight = '\xD9';  // ┘
constexpr char kTeeDown = '\xC2';      // ┬
constexpr char kTeeUp = '\xC1';        // ┴

std::string Repeat(char c, int n) { return std::string(static_cast<std::size_t>(n > 0 ? n : 0), c); }

// The row count whose layout a screen of `rows` rows uses.
int LayoutRows(int rows) {
  if (rows >= 50) return 50;
  if (rows >= 43) return 43;
  return 25;
}

// ---- Logo: a banner of 38-column lines from column 20, black on grey.

constexpr int kBannerColumn = 19;  // column 20
constexpr int kBannerInterior = 34;
constexpr int kLogoFore = 0;
constexpr int kLogoBack = 7;

std::string Framed(const std::string& inside) {
  return std::string(" ") + kVertical + inside + kVertical + " ";
}

std::string Centred(std::string_view text) {
  const int len = static_cast<int>(text.size());
  const int left = (kBannerInterior - len) / 2;
  return Repeat(' ', left) + std::string(text) + Repeat(' ', kBannerInterior - len - left);
}

// One banner line of the given kind: E empty, T top, S side, F icon frame,
// P icon panes, 1 to 3 caption lines, B bottom.
std::string BannerLine(char kind) {
  switch (kind) {
    case 'T':
      return std::string(" ") + kTopLeft + Repeat(kHorizontal, kBannerInterior) + kTopRight + " ";
    case 'S':
      return Framed(Repeat(' ', kBannerInterior));
    case 'F':
      return Framed(Repeat(' ', 7) + Repeat(kBlock, 20) + Repeat(' ', 7));
    case 'P': {
      const std::string bar = Repeat(kBlock, 2);
      const std::string gap = Repeat(' ', 7);
      return Framed(gap + bar + gap + bar + gap + bar + gap);
    }
    case '1':
    case '2':
    case '3':
      return Framed(Centred(kLogoCaptions[kind - '1']));
    case 'B':
      return std::string(" ") + kBottomLeft + Repeat(kHorizontal, kBannerInterior) + kBottomRight + " ";
    default:
      return Repeat(' ', kBannerInterior + 4);
  }
}

void AddLogo(int layout, std::vector<ScreenText>& out) {
  // One character per row, from the first row down.
  const std::string lines25 = "TSFPPPPPFPPPPPFS123SB";
  const std::string lines43 = "ETSSSFFPPPPPPPPFFPPPPPPPPFFSS1S2S3SSSSSBE";
  const std::string& lines = layout == 25 ? lines25 : lines43;
  const int firstRow = layout == 50 ? 3 : 1;  // row 4 or row 2

  for (std::size_t i = 0; i < lines.size(); ++i) {
    out.push_back(
        {firstRow + static_cast<int>(i), kBannerColumn, BannerLine(lines[i]), kLogoFore, kLogoBack});
  }
  // Then the four panes of the icon, each row of a pane 7 full blocks in its
  // colour: the first run of pane rows is the upper pair, the second the lower.
  const int upper[2] = {4, 2};   // red, green
  const int lower[2] = {1, 14};  // blue, yellow
  const std::size_t firstP = lines.find('P');
  const std::size_t gap = lines.find('F', firstP);
  for (std::size_t i = firstP; i < lines.size(); ++i) {
    if (lines[i] != 'P') continue;
    const int* colours = i < gap ? upper : lower;
    const int row = firstRow + static_cast<int>(i);
    out.push_back({row, 30, Repeat(kBlock, 7), colours[0], kLogoBack});  // columns 31 to 37
    out.push_back({row, 39, Repeat(kBlock, 7), colours[1], kLogoBack});  // columns 40 to 46
  }
}

// ---- Bricks: every row, all 80 columns, black on red.

void AddBricks(int rows, std::vector<ScreenText>& out) {
  for (int row = 0; row < rows; ++row) {
    const bool oddRow = (row + 1) % 2 == 1;  // rows are counted from 1 here
    std::string text;
    for (int c = 1; c <= kWallpaperColumns; ++c) {
      if (c % 8 == 3) {
        text += oddRow ? kTeeUp : kTeeDown;
      } else if (c % 8 == 7) {
        text += oddRow ? kTeeDown : kTeeUp;
      } else {
        text += kHorizontal;
      }
    }
    // The last of these ends in the bottom-right cell of the screen.
    out.push_back({row, 0, text, 0, 4});
  }
}

// ---- Window: a two-by-two window and its beam of light, yellow on black.

constexpr int kWindowColumn = 19;  // column 20

std::string WindowTop(int n) {
  const std::string box = std::string(1, kTopLeft) + Repeat(kHorizontal, 7) + kTopRight;
  return box + box + Repeat(kBlock, n);
}
std::string WindowPane(int n) {
  const std::string box = std::string(1, kVertical) + Repeat(kBlock, 7) + kVertical;
  return box + box + Repeat(kBlock, n);
}
std::string WindowBottom(int n) {
  const std::string box = std::string(1, kBottomLeft) + Repeat(kHorizontal, 7) + kBottomRight;
  return box + box + Repeat(kBlock, n);
}
std::string Beam(int k) { return Repeat(' ', k) + Repeat(kBlock, 61 - k); }

void AddWindow(int layout, std::vector<ScreenText>& out) {
  std::vector<std::string> lines;
  const bool tall = layout != 25;
  const auto panes = [&](std::initializer_list<int> counts) {
    for (const int n : counts) lines.push_back(WindowPane(n));
  };
  lines.push_back(WindowTop(0));
  if (tall) {
    panes({2, 5, 7, 11, 14, 18});
  } else {
    panes({2, 5, 11, 14, 18});
  }
  lines.push_back(WindowBottom(21));
  lines.push_back(WindowTop(24));
  if (tall) {
    panes({27, 30, 32, 35, 37, 40});
  } else {
    panes({27, 30, 35, 37, 40});
  }
  lines.push_back(WindowBottom(42));
  const std::initializer_list<int> beams25 = {1, 3, 5, 6, 8, 10};
  const std::initializer_list<int> beams43 = {1, 3, 5, 6, 8, 10, 11, 14, 16, 19};
  for (const int k : tall ? beams43 : beams25) lines.push_back(Beam(k));

  const int firstRow = layout == 25 ? 3 : (layout == 43 ? 9 : 11);  // row 4, 10 or 12
  for (std::size_t i = 0; i < lines.size(); ++i) {
    out.push_back({firstRow + static_cast<int>(i), kWindowColumn, lines[i], 14, 0});
  }
}

}  // namespace

std::vector<ScreenText> WallpaperWrites(int picture, int rows) {
  std::vector<ScreenText> writes;
  if (rows <= 0) return writes;
  switch (picture) {
    case kLogoPicture:
      AddLogo(LayoutRows(rows), writes);
      break;
    case kBricksPicture:
      AddBricks(rows, writes);
      break;
    case kWindowPicture:
      AddWindow(LayoutRows(rows), writes);
      break;
    default:
      break;
  }
  std::erase_if(writes, [rows](const ScreenText& t) { return t.row >= rows; });
  return writes;
}

std::vector<winsys::Cell> WallpaperImage(int picture, int rows) {
  if (rows <= 0) return {};
  const winsys::Cell blank{' ', winsys::MakeAttr(kWallpaperClearFore, kWallpaperClearBack)};
  std::vector<winsys::Cell> screen(static_cast<std::size_t>(rows) * kWallpaperColumns, blank);
  for (const ScreenText& t : WallpaperWrites(picture, rows)) {
    const uint8_t attr = winsys::MakeAttr(t.fore, t.back);
    for (std::size_t i = 0; i < t.text.size(); ++i) {
      const int col = t.column + static_cast<int>(i);
      if (col < 0 || col >= kWallpaperColumns) continue;  // never wraps
      screen[static_cast<std::size_t>(t.row) * kWallpaperColumns + static_cast<std::size_t>(col)] = {
          static_cast<uint8_t>(t.text[i]), attr};
    }
  }
  return screen;
}

}  // namespace zarn
