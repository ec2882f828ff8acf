// The eight wallpapers of the Control Panel's wallpaper list: five fill
// characters that the window system repeats over the desktop in the desktop
// colours, and three pictures drawn on the whole screen.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "display/ScreenSettingRules.h"

namespace zarn {

struct WallpaperEntry {
  std::string_view text;  // as the list shows it
  int16_t fillCharacter;  // the desktop fill character it sets
  int16_t picture;        // 1 Logo, 2 Bricks, 3 Window; 0 for a fill character
};

inline constexpr int kWallpaperCount = 8;
inline constexpr int16_t kDefaultWallpaper = 0;

inline constexpr std::array<WallpaperEntry, kWallpaperCount> kWallpaperList = {{
    {"Default", 176, 0},    // light shade
    {"Shading 1", 177, 0},  // medium shade
    {"Shading 2", 178, 0},  // dark shade
    {"Faces", 2, 0},        // filled smiling face
    {"Dots", 254, 0},       // small square
    // A drawn picture leaves the fill character at 0, which keeps the
    // drawn screen as the desktop.
    {"Logo", kKeepScreenAsDesktop, 1},
    {"Bricks", kKeepScreenAsDesktop, 2},
    {"Window", kKeepScreenAsDesktop, 3},
}};

constexpr bool WallpaperIndexValid(long index) { return index >= 0 && index < kWallpaperCount; }

}  // namespace zarn
