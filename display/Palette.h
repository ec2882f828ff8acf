// The two 16-box colour palettes of the Control Panel: where each box stands,
// the colour of its selection mark, and how the arrow keys move between boxes.
#pragma once

#include <optional>

namespace zarn {

inline constexpr int kPaletteBoxCount = 16;

constexpr bool PaletteBoxValid(int box) { return box >= 0 && box < kPaletteBoxCount; }

// Top and left of box k (2 by 2 cells) inside its frame: two rows of eight.
constexpr int PaletteBoxTop(int box) { return 2 * (box / 8); }
constexpr int PaletteBoxLeft(int box) { return 2 * (box % 8); }

// Fore colour of the box's selection mark: white on the dark boxes 0, 1, 6
// and 8, black on the others.
constexpr int PaletteMarkColour(int box) { return box == 0 || box == 1 || box == 6 || box == 8 ? 15 : 0; }

// The box that an arrow key (winsys::keys::Right, Left, Up, Down) moves to
// from `box`: Right and Left wrap between 15 and 0, Up and Down both switch
// between the two rows. Nothing for any other key or an invalid box.
std::optional<int> PaletteBoxAfterKey(int box, int key);

}  // namespace zarn
