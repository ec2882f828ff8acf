/*
 * Exercises the sixteen-box colour palette and the list of screen elements through plain function
 * calls, with no window open. The tests walk tables of cases and stream the box, key or index into
 * each failure, so a wrong row is named and the rest still run. Boxes count 0 to 15 across two
 * rows of eight; an element index leads to the setting numbers of its colours.
 */
#include "display/Palette.h"

#include <gtest/gtest.h>

#include <optional>

#include "display/ColorElements.h"
#include "winsys/platform/Backend.h"

namespace zarn {
namespace {

namespace keys = winsys::keys;

TEST(PaletteBoxAfterKey, ArrowKeysWrapAndSwitchRows) {
  struct Case {
    int box;
    int key;
    std::optional<int> next;
  };
  // Right and Left step by one modulo 16, Up and Down by eight: Up from 3 gives 3 - 8 + 16 = 11.
  // The other keys listed, and boxes outside 0 to 15, give no box.
  const Case cases[] = {
      {0, keys::Right, 1},
      {7, keys::Right, 8},
      {15, keys::Right, 0},
      {0, keys::Left, 15},
      {8, keys::Left, 7},
      {5, keys::Left, 4},
      {3, keys::Up, 11},
      {11, keys::Up, 3},
      {0, keys::Up, 8},
      {15, keys::Up, 7},
      {11, keys::Down, 3},
      {3, keys::Down, 11},
      {7, keys::Down, 15},
      {8, keys::Down, 0},
      {4, keys::Home, std::nullopt},
      {4, keys::Tab, std::nullopt},
      {4, 'x', std::nullopt},
      {16, keys::Right, std::nullopt},
      {-1, keys::Left, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PaletteBoxAfterKey(c.box, c.key), c.next) << "box " << c.box << " key " << c.key;
  }
}

TEST(Palette, BoxPositionsAndMarkColours) {
  struct Case {
    int box, top, left, mark;
  };
  // Row and column come from dividing by 8: box 9 is row 1, column 1, so top 2 and left 2.
  const Case cases[] = {{0, 0, 0, 15}, {1, 0, 2, 15}, {2, 0, 4, 0},   {6, 0, 12, 15}, {7, 0, 14, 0},
                        {8, 2, 0, 15}, {9, 2, 2, 0},  {14, 2, 12, 0}, {15, 2, 14, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(PaletteBoxTop(c.box), c.top) << c.box;
    EXPECT_EQ(PaletteBoxLeft(c.box), c.left) << c.box;
    EXPECT_EQ(PaletteMarkColour(c.box), c.mark) << c.box;
  }
}

TEST(ColorElements, NamesAndTheSettingsOfTheirColours) {
  struct Case {
    const char* name;
    int fore;
    std::optional<int> back;
  };
  const Case cases[kColorElementCount] = {
      {"AccessKey", 0, std::nullopt},
      {"Active Border", 2, 1},
      {"Command Button", 4, std::nullopt},
      {"Desktop", 6, 5},
      {"Disabled Items", 8, std::nullopt},
      {"Menus", 10, 9},
      {"Menu Selected Items", 12, 11},
      {"Scrollbars", 14, 13},
      {"Title Bar", 17, 16},
  };
  for (int i = 0; i < kColorElementCount; ++i) {
    EXPECT_EQ(kColorElementNames[static_cast<std::size_t>(i)], cases[i].name) << i;
    EXPECT_EQ(ElementMap[static_cast<std::size_t>(i)], cases[i].fore) << i;
    EXPECT_EQ(ElementForeSetting(i), cases[i].fore) << i;
    EXPECT_EQ(ElementBackSetting(i), cases[i].back) << i;
    EXPECT_EQ(ElementHasBackColour(i), cases[i].back.has_value()) << i;
  }
  // One step beyond each end of the valid indexes 0 to 8.
  for (const int bad : {-1, 9}) {
    EXPECT_EQ(ElementForeSetting(bad), std::nullopt) << bad;
    EXPECT_EQ(ElementBackSetting(bad), std::nullopt) << bad;
  }
}

}  // namespace
}  // namespace zarn
