// The list moves shared by the list box, the combo box and the directory list.
#include "winsys/controls/ListNavigation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace winsys {
namespace {

TEST(ListNavigationTest, FindByInitialSearchesAfterTheCurrentEntryAndWrapsRound) {
  const std::vector<std::string> items = {"Alabama",
                                          "",
                                          "alaska",
                                          "Boston",
                                          "Arizona",
                                          "\x8e"
                                          "berg"};
  const auto nameOf = [&](int i) { return items[static_cast<std::size_t>(i)]; };
  const int count = static_cast<int>(items.size());
  struct Case {
    int after;
    int code;
    int expected;
  } cases[] = {
      {-1, 'a', 0},  // no current entry: from the first on
      {0, 'A', 2},   // letter case does not matter
      {2, 'a', 4},   // the empty entry and other letters are passed over
      {4, 'a', 0},   // wraps round
      {0, 'a', 2},   // the current entry itself comes last
      {3, 'b', 3},   // the only match is the current entry
      {0, 'z', -1},  // no entry starts with it
      {0, 0x8e, 5},  // a byte above 127 compares as unsigned
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindByInitial(count, c.after, c.code, nameOf), c.expected)
        << "after " << c.after << " code " << c.code;
  }
  EXPECT_EQ(FindByInitial(0, -1, 'a', nameOf), -1) << "an empty list finds nothing";
}

TEST(ListNavigationTest, StepTargetMovesWithinTheList) {
  struct Case {
    int code;
    int current;
    int expected;
  } cases[] = {
      {keys::Up, 3, 2},   {keys::Up, 0, 0},    {keys::Up, -1, 0},  {keys::Down, 3, 4},
      {keys::Down, 5, 5}, {keys::Down, -1, 0}, {keys::Home, 4, 0}, {keys::End, 1, 5},
  };
  for (const Case& c : cases) {
    const auto to = StepTarget(c.code, c.current, 6);
    ASSERT_TRUE(to.has_value()) << "code " << c.code;
    EXPECT_EQ(*to, c.expected) << "code " << c.code << " from " << c.current;
  }
  EXPECT_FALSE(StepTarget(keys::PageUp, 3, 6).has_value());
  EXPECT_FALSE(StepTarget('a', 3, 6).has_value());
}

TEST(ListNavigationTest, InitialKeysArePrintableWithoutAltOrCtrl) {
  EXPECT_TRUE(IsInitialKey(KeyEvent{.code = 'a'}));
  EXPECT_TRUE(IsInitialKey(KeyEvent{.code = 255}));
  EXPECT_FALSE(IsInitialKey(KeyEvent{.code = ' '}));
  EXPECT_FALSE(IsInitialKey(KeyEvent{.code = 256}));
  EXPECT_FALSE(IsInitialKey(KeyEvent{.code = 'a', .alt = true}));
  EXPECT_FALSE(IsInitialKey(KeyEvent{.code = 'a', .ctrl = true}));
}

TEST(ListNavigationTest, ScrollIntoViewMovesTheTopOnlyWhenNeeded) {
  EXPECT_EQ(ScrollIntoView(2, 3, 4), 2);  // already shown
  EXPECT_EQ(ScrollIntoView(2, 0, 4), 0);  // above the view
  EXPECT_EQ(ScrollIntoView(2, 6, 4), 3);  // below: it becomes the last row shown
}

}  // namespace
}  // namespace winsys
