// The screen elements of the Control Panel's element list and the screen
// settings that hold their colours.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zarn {

inline constexpr int kColorElementCount = 9;

inline constexpr std::array<std::string_view, kColorElementCount> kColorElementNames = {
    "AccessKey", "Active Border",       "Command Button", "Desktop",  "Disabled Items",
    "Menus",     "Menu Selected Items", "Scrollbars",     "Title Bar"};

// For each element the screen setting of its fore colour; its back colour,
// where it has one, is the setting one below.
inline constexpr std::array<int16_t, kColorElementCount> ElementMap = {0, 2, 4, 6, 8, 10, 12, 14, 17};

constexpr bool ColorElementValid(int entry) { return entry >= 0 && entry < kColorElementCount; }

// "AccessKey", "Command Button" and "Disabled Items" have a fore colour only.
constexpr bool ElementHasBackColour(int entry) {
  return ColorElementValid(entry) && entry != 0 && entry != 2 && entry != 4;
}

constexpr std::optional<int> ElementForeSetting(int entry) {
  if (!ColorElementValid(entry)) return std::nullopt;
  return ElementMap[static_cast<std::size_t>(entry)];
}

constexpr std::optional<int> ElementBackSetting(int entry) {
  if (!ElementHasBackColour(entry)) return std::nullopt;
  return ElementMap[static_cast<std::size_t>(entry)] - 1;
}

}  // namespace zarn
