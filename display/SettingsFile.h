// The settings file "controlp.ini": the 18 screen settings and the chosen
// wallpaper, one number a line, kept between runs in the data directory.
//
// Line k + 1 (k = 0 to 17) holds screen setting k, line 19 the index of the
// wallpaper list entry. Each line is written in the numeric print form: a
// blank (zero or positive) or "-", the digits, one blank, CR LF.
//
// Reading is all or nothing: the file counts only when its first 19 lines
// each hold one number (blanks around it allowed) that fits 16 bits and is a
// value the window system accepts for that line; anything else (no file, a
// short file, an empty line or other text, a refused value) is a failed read,
// and the caller brings back the settings in force before the read with the
// "Default" wallpaper. Lines after the 19th are not read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "display/ScreenSettingRules.h"
#include "display/WallpaperList.h"

namespace zarn {

inline constexpr std::string_view kSettingsFileName = "controlp.ini";
inline constexpr int kSettingsFileNumberCount = kScreenSettingCount + 1;

// A real settings file is under 200 bytes; a file that has not given its 19
// numbers within this many bytes is refused rather than read on and on.
inline constexpr std::size_t kSettingsReadLimit = 64 * 1024;

// What the file holds: the screen settings and the wallpaper list index.
struct DisplaySettings {
  ScreenSettingValues screen = kBuiltInScreenSettings;
  int16_t wallpaper = kDefaultWallpaper;
  friend bool operator==(const DisplaySettings&, const DisplaySettings&) = default;
};

// The settings in a file's bytes, on/off values stored as -1 or 0; nothing
// when the bytes are not a readable settings file.
std::optional<DisplaySettings> ParseSettingsText(std::string_view bytes);

// The bytes the writer puts into the file: 19 lines ended by CR LF.
std::string SettingsFileText(const DisplaySettings& settings);

// Reads the settings file at `path` (its name matched without regard to case);
// nothing when it is missing, unreadable, not a plain file or not a readable
// settings file.
std::optional<DisplaySettings> ReadSettingsFile(const std::string& path);

// The settings that loading gives: the file's, or after a failed read
// `before` with the "Default" wallpaper.
DisplaySettings LoadSettingsFile(const std::string& path, const ScreenSettingValues& before);

// Writes the settings file at `path`, replacing the file there (matched
// without regard to case). The new text goes into a fresh file beside it,
// is flushed to the disk and only then renamed over the old file, so a full
// disk or a crash leaves the old settings as they were. A file that may not
// be written (read-only, or no write permission at all even for the
// super-user) is left as it is: EACCES. Gives 0 or the errno value of the
// failure.
int SaveSettingsFile(const std::string& path, const DisplaySettings& settings);

}  // namespace zarn
