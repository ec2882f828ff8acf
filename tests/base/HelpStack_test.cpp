#include "base/HelpStack.h"

#include <gtest/gtest.h>

#include "app/Globals.h"

namespace zarn {
namespace {

class HelpStackTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGlobals(); }
};

TEST_F(HelpStackTest, NamesArePaddedOrCutToTwelve) {
  PushHelp("FL.HLP");
  EXPECT_EQ(HelpFile(), "FL.HLP      ");
  EXPECT_EQ(HelpFileName(), "FL.HLP");
  PushHelp("ABCDEFGHIJKLMNOP");
  EXPECT_EQ(HelpFile(), "ABCDEFGHIJKL");
  PushHelp("CONTROLP.HLP");
  EXPECT_EQ(HelpFile(), "CONTROLP.HLP");
}

TEST_F(HelpStackTest, PushThenPopRestoresTheScreenUnderneath) {
  PushHelp("READ.HLP");
  PushHelp("FILE.HLP");
  PopHelp();
  EXPECT_EQ(HelpFileName(), "READ.HLP");
  PopHelp();
  EXPECT_EQ(HelpFileName(), "ZARN.HLP");
}

TEST_F(HelpStackTest, SeventhPushDropsTheOldestForGood) {
  const char* names[] = {"A1", "A2", "A3", "A4", "A5", "A6"};
  for (const char* n : names) PushHelp(n);  // ZARN.HLP falls off the bottom
  EXPECT_EQ(HelpStack[5], FixedHelpName("A1"));
  for (int i = 0; i < 5; ++i) PopHelp();
  // Element 6 is copied upwards: the dropped ZARN.HLP never comes back.
  EXPECT_EQ(HelpFileName(), "A1");
  PopHelp();
  EXPECT_EQ(HelpFileName(), "A1");
}

TEST_F(HelpStackTest, UnmatchedPopAtStartEmptiesHelpFile) {
  PopHelp();
  EXPECT_EQ(HelpFileName(), "");
  EXPECT_EQ(HelpStack[4], HelpStack[5]);
}

}  // namespace
}  // namespace zarn
