/*
 * Decides what a screen setting may hold: StoredSettingValue checks the index, then the 16-bit
 * range, then the rule for the setting's kind, and SettingValueAllowed reduces its answer to yes
 * or no.
 */
#include "display/ScreenSettingRules.h"

#include <cstdint>
#include <limits>

namespace zarn {

SettingKind ScreenSettingKind(int index) {
  if (index == kShadowSetting || index == kThreeDSetting) return SettingKind::OnOff;
  if (index == kFillCharacterSetting) return SettingKind::FillCharacter;
  return SettingKind::Colour;
}

std::optional<int16_t> StoredSettingValue(int index, long value) {
  if (!ScreenSettingIndexValid(index)) return std::nullopt;
  // Settings are read and written as 16-bit integers: a wider value never
  // reaches the window system.
  if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max()) {
    return std::nullopt;
  }
  switch (ScreenSettingKind(index)) {
    case SettingKind::OnOff:
      // The range check above comes first, so 5 is stored as -1 but 40000 is refused, although it
      // is nonzero too.
      return value != 0 ? kSettingOn : kSettingOff;
    case SettingKind::FillCharacter:
      if (value < 0 || value > 255) return std::nullopt;
      break;
    case SettingKind::Colour:
      if (value < 0 || value > 15) return std::nullopt;
      break;
  }
  return static_cast<int16_t>(value);
}

bool SettingValueAllowed(int index, long value) { return StoredSettingValue(index, value).has_value(); }

}  // namespace zarn
