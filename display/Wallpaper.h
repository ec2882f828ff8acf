// The three drawn desktop pictures, Logo, Bricks and Window, for the 25-,
// 43- and 50-row screens. Drawing a picture clears the whole screen to blanks
// in light grey on black and then writes the texts of WallpaperWrites in
// their order, each straight to the screen; afterwards the desktop fill
// character is set to 0 so that the drawn screen stays as the desktop.
//
// Every text fits on its row (none wraps). The Bricks picture fills every
// row to column 80, so its last text ends in the bottom-right cell of the
// screen: the drawing code must write that cell without scrolling (put cells
// into the screen buffer, never print through a cursor that advances past
// the end).
#pragma once

#include <string>
#include <vector>

#include "winsys/platform/Backend.h"

namespace zarn {

inline constexpr int kWallpaperColumns = 80;

// Picture numbers.
inline constexpr int kLogoPicture = 1;
inline constexpr int kBricksPicture = 2;
inline constexpr int kWindowPicture = 3;

// The colours the screen is cleared to before a picture is drawn.
inline constexpr int kWallpaperClearFore = 7;
inline constexpr int kWallpaperClearBack = 0;

// The caption lines of the Logo banner, each centred in its 34 columns.
inline constexpr const char* kLogoCaptions[3] = {"ZARN", "Driver's Licence Numbers",
                                                 "and Card Number Checks"};

// A text (code page 437 bytes) written straight to the screen at a screen
// row and column counted from 0, in a fore and back colour.
struct ScreenText {
  int row = 0;
  int column = 0;
  std::string text;
  int fore = 7;
  int back = 0;
  friend bool operator==(const ScreenText&, const ScreenText&) = default;
};

// The texts that draw `picture` (1 Logo, 2 Bricks, 3 Window) on a screen of
// `rows` rows, in the order they must be written. The layouts are made for
// 25, 43 and 50 rows; another row count gets the layout of the largest of
// these that is not taller (25 below 43), with rows beyond the screen left
// out. Nothing for any other picture number or no rows.
std::vector<ScreenText> WallpaperWrites(int picture, int rows);

// The whole screen after the picture is drawn: 80 x rows cells, row by row.
std::vector<winsys::Cell> WallpaperImage(int picture, int rows);

}  // namespace zarn
