// Draws one of the three desktop pictures (1 Logo, 2 Bricks, 3 Window) over
// the whole screen and keeps it as the desktop: all windows are hidden, the
// screen is cleared to light grey on black, the picture's texts are written
// straight to the screen for its row count, the desktop fill character is set
// to 0 (keep the drawn screen) and the windows are shown again. Any other
// picture number draws nothing and changes nothing.
#pragma once

#include <cstdint>

namespace zarn {

void DrawWallpaper(int16_t picture);

}  // namespace zarn
