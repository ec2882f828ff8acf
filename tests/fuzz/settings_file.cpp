// The settings file read from any bytes. A file that is accepted must write
// back to a text that reads as the same settings, and reading it from disk
// must agree with reading its bytes.
//
// Input: the bytes of the settings file.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "display/SettingsFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zarn::fuzz::EnterScratchDirectory();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<zarn::DisplaySettings> parsed = zarn::ParseSettingsText(bytes);

  const std::string name(zarn::kSettingsFileName);
  zarn::fuzz::WriteFile(name, bytes);
  if (zarn::ReadSettingsFile(name) != parsed) __builtin_trap();
  const zarn::DisplaySettings loaded = zarn::LoadSettingsFile(name, zarn::kBuiltInScreenSettings);
  if (parsed ? loaded != *parsed
             : loaded != zarn::DisplaySettings{zarn::kBuiltInScreenSettings, zarn::kDefaultWallpaper}) {
    __builtin_trap();
  }
  if (!parsed) return 0;

  const std::string text = zarn::SettingsFileText(*parsed);
  if (zarn::ParseSettingsText(text) != parsed) __builtin_trap();
  if (zarn::SaveSettingsFile(name, *parsed) != 0) __builtin_trap();
  if (zarn::ReadSettingsFile(name) != parsed) __builtin_trap();
  return 0;
}
