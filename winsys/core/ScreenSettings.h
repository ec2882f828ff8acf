// The 18 screen settings of the window system: element colours, window
// shadow, desktop fill character and three-dimensional look. Read and written
// by index as 16-bit integers; every element of the screen reads its colours
// from here when it is drawn, so a change shows on the next frame.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace winsys {

// Setting indexes.
namespace setting {
inline constexpr int AccessKeyFore = 0;     // colour of access-key letters
inline constexpr int ActiveBorderBack = 1;  // border of the active window
inline constexpr int ActiveBorderFore = 2;
inline constexpr int WindowShadow = 3;  // on/off
inline constexpr int ButtonFore = 4;    // command button text
inline constexpr int DesktopBack = 5;
inline constexpr int DesktopFore = 6;
inline constexpr int DesktopFill = 7;   // fill character; 0 keeps the screen as picture
inline constexpr int DisabledFore = 8;  // disabled items
inline constexpr int MenuBack = 9;
inline constexpr int MenuFore = 10;
inline constexpr int MenuSelectedBack = 11;  // selected menu item / list entry
inline constexpr int MenuSelectedFore = 12;
inline constexpr int ScrollBack = 13;  // scroll bars
inline constexpr int ScrollFore = 14;
inline constexpr int ThreeD = 15;     // on/off
inline constexpr int TitleBack = 16;  // title bars
inline constexpr int TitleFore = 17;
inline constexpr int Count = 18;
}  // namespace setting

class ScreenSettings {
 public:
  // The built-in values at program start.
  static constexpr std::array<int16_t, setting::Count> kBuiltIn = {15, 7, 0, -1, 0, 0, 7,  176, 8,
                                                                   7,  0, 0, 7,  7, 0, -1, 0,   15};

  ScreenSettings() : values_(kBuiltIn) {}

  // The value of setting index; SettingError when index is outside 0 to 17.
  int16_t Get(int index) const;

  // Sets setting index by its value rules: 3 and 15 are on/off (nonzero is
  // stored as -1, zero as 0); 7 takes 0 to 255; every other one is a colour 0
  // to 15. A bad index or value throws SettingError and changes nothing.
  // After a change (also to the same value for setting 7 = 0, which keeps the
  // screen as the desktop picture again) the change handler runs.
  void Set(int index, int value);

  bool On(int index) const { return Get(index) != 0; }

  // All 18 values, e.g. to save and restore them.
  const std::array<int16_t, setting::Count>& Values() const { return values_; }

  // Runs after every successful Set with the index that changed. The
  // application uses it to refill or capture the desktop.
  std::function<void(int index)> onChange;

 private:
  std::array<int16_t, setting::Count> values_;
};

}  // namespace winsys
