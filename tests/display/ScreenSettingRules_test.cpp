/*
 * Pins down which values the eighteen screen settings accept and in what form they are stored,
 * then holds the built-in settings and the wallpaper list to the same rules. The index decides the
 * kind of setting, the kind decides the range, and an accepted value comes back as 16 bits while a
 * refused one comes back empty. The constant tables are compared with literal copies, so changing
 * a default or a wallpaper means changing it here too.
 */
#include "display/ScreenSettingRules.h"

#include <gtest/gtest.h>

#include <optional>

#include "display/WallpaperList.h"

namespace zarn {
namespace {

TEST(StoredSettingValue, ValueRulesOfEachKindOfSetting) {
  struct Case {
    int index;
    // Wider than the stored type, so that 32768 reaches the check as it is instead of wrapping to
    // -32768 and counting as on.
    long value;
    std::optional<int16_t> stored;
  };
  const Case cases[] = {
      // on/off: any 16-bit value, nonzero stored as -1
      {3, 0, 0},
      {3, 1, -1},
      {3, 5, -1},
      {3, -1, -1},
      {3, 32767, -1},
      {3, -32768, -1},
      {15, 0, 0},
      {15, -7, -1},
      {3, 32768, std::nullopt},
      {15, -32769, std::nullopt},
      // fill character: 0 to 255
      {7, 0, 0},
      {7, 176, 176},
      {7, 255, 255},
      {7, 256, std::nullopt},
      {7, -1, std::nullopt},
      // colours: 0 to 15
      {0, 0, 0},
      {0, 15, 15},
      {4, 16, std::nullopt},
      {5, -1, std::nullopt},
      {17, 15, 15},
      {16, 100, std::nullopt},
      {1, 70000, std::nullopt},
      // no such setting
      {-1, 0, std::nullopt},
      {18, 0, std::nullopt},
      {1000, 1, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StoredSettingValue(c.index, c.value), c.stored)
        << "setting " << c.index << " value " << c.value;
    // The yes-or-no check has to agree with the conversion on each case.
    EXPECT_EQ(SettingValueAllowed(c.index, c.value), c.stored.has_value())
        << "setting " << c.index << " value " << c.value;
  }
}

TEST(ScreenSettingKind, OnlyShadowAndThreeDAreOnOffAndOnlySevenIsTheFillCharacter) {
  for (int i = 0; i < kScreenSettingCount; ++i) {
    const SettingKind want = i == 3 || i == 15 ? SettingKind::OnOff
                             : i == 7          ? SettingKind::FillCharacter
                                               : SettingKind::Colour;
    EXPECT_EQ(ScreenSettingKind(i), want) << i;
  }
}

TEST(BuiltInScreenSettings, ValuesBeforeAnySettingsFileAndAllAllowed) {
  const ScreenSettingValues want = {15, 7, 0, -1, 0, 0, 7, 176, 8, 7, 0, 0, 7, 7, 0, -1, 0, 15};
  EXPECT_EQ(kBuiltInScreenSettings, want);
  for (int i = 0; i < kScreenSettingCount; ++i) {
    // Storing a built-in value must leave it unchanged, so the on/off settings have to hold 0 or
    // -1 there, not 1.
    EXPECT_EQ(StoredSettingValue(i, kBuiltInScreenSettings[static_cast<std::size_t>(i)]),
              kBuiltInScreenSettings[static_cast<std::size_t>(i)])
        << i;
  }
}

TEST(WallpaperList, EntriesTheirFillCharactersAndPictures) {
  struct Case {
    const char* text;
    int16_t fill;
    int16_t picture;
  };
  const Case want[kWallpaperCount] = {{"Default", 176, 0}, {"Shading 1", 177, 0}, {"Shading 2", 178, 0},
                                      {"Faces", 2, 0},     {"Dots", 254, 0},      {"Logo", 0, 1},
                                      {"Bricks", 0, 2},    {"Window", 0, 3}};
  for (int i = 0; i < kWallpaperCount; ++i) {
    const WallpaperEntry& e = kWallpaperList[static_cast<std::size_t>(i)];
    EXPECT_EQ(e.text, want[i].text) << i;
    EXPECT_EQ(e.fillCharacter, want[i].fill) << i;
    EXPECT_EQ(e.picture, want[i].picture) << i;
    // Entries with a picture carry fill character 0, which lies within 0 to 255 and so passes.
    EXPECT_TRUE(SettingValueAllowed(kFillCharacterSetting, e.fillCharacter)) << i;
  }
  // Without a settings file, the built-in fill character and the default wallpaper must describe
  // the same desktop.
  EXPECT_EQ(kWallpaperList[kDefaultWallpaper].fillCharacter, kBuiltInScreenSettings[kFillCharacterSetting]);
  for (const long index : {-1L, 8L, 100L}) EXPECT_FALSE(WallpaperIndexValid(index)) << index;
  for (long index = 0; index < 8; ++index) EXPECT_TRUE(WallpaperIndexValid(index)) << index;
}

}  // namespace
}  // namespace zarn
