#include "winsys/core/ScreenSettings.h"

#include <string>

#include "winsys/core/Errors.h"

namespace winsys {

int16_t ScreenSettings::Get(int index) const {
  if (index < 0 || index >= setting::Count) {
    throw SettingError("screen setting " + std::to_string(index) + " does not exist");
  }
  return values_[static_cast<std::size_t>(index)];
}

void ScreenSettings::Set(int index, int value) {
  if (index < 0 || index >= setting::Count) {
    throw SettingError("screen setting " + std::to_string(index) + " does not exist");
  }
  int16_t stored = 0;
  if (index == setting::WindowShadow || index == setting::ThreeD) {
    stored = value != 0 ? -1 : 0;
  } else if (index == setting::DesktopFill) {
    if (value < 0 || value > 255) {
      throw SettingError("desktop fill character " + std::to_string(value) + " is not 0 to 255");
    }
    stored = static_cast<int16_t>(value);
  } else {
    if (value < 0 || value > 15) {
      throw SettingError("colour " + std::to_string(value) + " of screen setting " + std::to_string(index) +
                         " is not 0 to 15");
    }
    stored = static_cast<int16_t>(value);
  }
  values_[static_cast<std::size_t>(index)] = stored;
  if (onChange) onChange(index);
}

}  // namespace winsys
