/*
 * Turns an arrow key into the palette box it leads to.
 */
#include "display/Palette.h"

#include "winsys/platform/Backend.h"

namespace zarn {

std::optional<int> PaletteBoxAfterKey(int box, int key) {
  if (!PaletteBoxValid(box)) return std::nullopt;
  switch (key) {
    case winsys::keys::Right:
      return box == 15 ? 0 : box + 1;
    case winsys::keys::Left:
      return box == 0 ? 15 : box - 1;
    case winsys::keys::Up:
    case winsys::keys::Down:
      // Box 3 leads to 11 and box 11 back to 3, whichever key it was.
      return box < 8 ? box + 8 : box - 8;
    default:
      return std::nullopt;
  }
}

}  // namespace zarn
