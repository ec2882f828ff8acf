// The window system's 18 screen settings as plain values: their built-in
// values at program start and the rule each one's values obey. The window
// system enforces these rules when a setting is changed; the settings file
// reader uses them to refuse a file holding a value the screen would refuse.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace zarn {

inline constexpr int kScreenSettingCount = 18;

// Settings 0 to 17 in index order.
using ScreenSettingValues = std::array<int16_t, kScreenSettingCount>;

// Indexes with a meaning of their own; every other setting is a colour.
inline constexpr int kAccessKeyForeSetting = 0;
inline constexpr int kShadowSetting = 3;  // window shadow, on/off
inline constexpr int kDesktopBackSetting = 5;
inline constexpr int kDesktopForeSetting = 6;
inline constexpr int kFillCharacterSetting = 7;  // desktop fill character
inline constexpr int kThreeDSetting = 15;        // three-dimensional look, on/off
inline constexpr int kTitleBarForeSetting = 17;

// Stored value of an on/off setting.
inline constexpr int16_t kSettingOn = -1;
inline constexpr int16_t kSettingOff = 0;

// A fill character of 0 keeps what is on the screen at that moment as the
// desktop picture (used by the drawn wallpapers).
inline constexpr int16_t kKeepScreenAsDesktop = 0;

enum class SettingKind {
  OnOff,          // any value; nonzero is stored as -1, zero as 0
  FillCharacter,  // 0 to 255, a code page 437 character code
  Colour,         // 0 to 15 of the 16-colour text palette
};

// The window system's values before any settings file is applied.
inline constexpr ScreenSettingValues kBuiltInScreenSettings = {
    15,              // 0 access-key letter
    7,          0,   // 1, 2 active border back, fore
    kSettingOn,      // 3 window shadow
    0,               // 4 command button text
    0,          7,   // 5, 6 desktop back, fore
    176,             // 7 desktop fill character (light shade)
    8,               // 8 disabled items
    7,          0,   // 9, 10 menu back, fore
    0,          7,   // 11, 12 selected menu item back, fore
    7,          0,   // 13, 14 scroll bar back, fore
    kSettingOn,      // 15 three-dimensional look
    0,          15,  // 16, 17 title bar back, fore
};

constexpr bool ScreenSettingIndexValid(int index) { return index >= 0 && index < kScreenSettingCount; }

// The kind of a valid setting index.
SettingKind ScreenSettingKind(int index);

// The value the window system stores when `value` is given to setting
// `index`, or nothing when it refuses it (bad index, a value out of range or
// beyond 16 bits).
std::optional<int16_t> StoredSettingValue(int index, long value);

// Whether the window system accepts `value` for setting `index`.
bool SettingValueAllowed(int index, long value);

}  // namespace zarn
