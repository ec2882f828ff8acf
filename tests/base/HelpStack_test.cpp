/*
 * Checks a help-name stack of fixed depth that starts with ZARN.HLP, keeps names at twelve
 * characters and loses its oldest entry when pushed too far.
 */
#include "base/HelpStack.h"

#include <gtest/gtest.h>

namespace zarn {
namespace {

class HelpStackTest : public ::testing::Test {
 protected:
  HelpStack stack;
};

TEST_F(HelpStackTest, NamesArePaddedOrCutToTwelve) {
  stack.PushHelp("FL.HLP");
  EXPECT_EQ(stack.HelpFile(), "FL.HLP      ");
  EXPECT_EQ(stack.HelpFileName(), "FL.HLP");
  stack.PushHelp("ABCDEFGHIJKLMNOP");
  EXPECT_EQ(stack.HelpFile(), "ABCDEFGHIJKL");
  stack.PushHelp("CONTROLP.HLP");
  EXPECT_EQ(stack.HelpFile(), "CONTROLP.HLP");
}

TEST_F(HelpStackTest, PushThenPopRestoresTheScreenUnderneath) {
  stack.PushHelp("READ.HLP");
  stack.PushHelp("FILE.HLP");
  stack.PopHelp();
  EXPECT_EQ(stack.HelpFileName(), "READ.HLP");
  stack.PopHelp();
  EXPECT_EQ(stack.HelpFileName(), "ZARN.HLP");
}

TEST_F(HelpStackTest, SeventhPushDropsTheOldestForGood) {
  const char* names[] = {"A1", "A2", "A3", "A4", "A5", "A6"};
  for (const char* n : names) stack.PushHelp(n);  // ZARN.HLP falls off the bottom
  // Element 6 is the bottom; with six names above it, ZARN.HLP has no place left.
  EXPECT_EQ(stack.Element(6), FixedHelpName("A1"));
  // Five pops take away A6 to A2, which leaves A1 on top.
  for (int i = 0; i < 5; ++i) stack.PopHelp();
  // Element 6 is copied upwards: the dropped ZARN.HLP never comes back.
  EXPECT_EQ(stack.HelpFileName(), "A1");
  stack.PopHelp();
  EXPECT_EQ(stack.HelpFileName(), "A1");
}

TEST_F(HelpStackTest, UnmatchedPopAtStartEmptiesHelpFile) {
  stack.PopHelp();
  // Only ZARN.HLP was there, so the pop brings up an empty name instead of failing.
  EXPECT_EQ(stack.HelpFileName(), "");
  EXPECT_EQ(stack.Element(5), stack.Element(6));
}

}  // namespace
}  // namespace zarn
