// Context help through the real program: F1 shows the help file of the
// screen in front, Esc closes it, the menu is as it was.
#include <gtest/gtest.h>

#include "base/HelpStack.h"
#include "screens/EntryForm.h"
#include "screens/ScreenGlobals.h"
#include "screens/SelectionList.h"
#include "tests/ProgramFixture.h"
#include "winsys/controls/TextBox.h"

namespace zarn::testing {
namespace {

using winsys::keys::Enter;
using winsys::keys::Esc;
using winsys::keys::F1;

// The first line of a help file as shown on screen.
std::string FirstLine(const std::string& file) {
  const std::string text = Slurp(file);
  return text.substr(0, text.find('\r'));
}

bool MoreVisible() { return winsys::Menus().Item("MoreMnu").Visible(); }

TEST_F(ProgramTest, F1ShowsTheHelpOfTheScreenInFront) {
  PassStartupNotice();
  Key(F1);
  Check([this] {
    EXPECT_TRUE(OnScreen(FirstLine("ZARN.HLP"))) << Screen();
    EXPECT_EQ(HelpActive, 1);
  });
  Key(F1);  // a second F1 does nothing
  Key(Esc);
  Check([this] {
    EXPECT_FALSE(OnScreen(FirstLine("ZARN.HLP")));
    EXPECT_EQ(HelpActive, 0);
    EXPECT_TRUE(Selist().Visible());
    EXPECT_FALSE(MoreVisible());
  });
  // In an information text: READ.HLP.
  Key(Enter);
  Key(F1);
  Check([this] { EXPECT_TRUE(OnScreen(FirstLine("READ.HLP"))) << Screen(); });
  Key(Esc);
  Key(Esc);
  // In a calculator: its own file, with More Details hidden while help is up.
  Type("F");
  Key(Enter);
  Check([] { EXPECT_TRUE(MoreVisible()); });
  Key(F1);
  Check([this] {
    EXPECT_TRUE(OnScreen(FirstLine("FL.HLP"))) << Screen();
    EXPECT_FALSE(MoreVisible());
  });
  Key(Esc);
  Check([this] {
    EXPECT_TRUE(MoreVisible());
    EXPECT_EQ(Help().HelpFileName(), "FL.HLP");
    EXPECT_TRUE(TEXT2(0).HasFocus());
  });
  Type("SMITH");
  Check([] { EXPECT_EQ(TEXT2(0).Text(), "SMITH"); });
  Run();
}

TEST_F(ProgramTest, HelpTextCannotBeTypedIntoAndIsReadAgainEachTime) {
  PassStartupNotice();
  Key(F1);
  Type("xyz");
  Key(winsys::keys::PageDown);
  Check([this] { EXPECT_FALSE(OnScreen("xyz")); });
  Key(Esc);
  Check([] { std::ofstream("ZARN.HLP", std::ios::binary | std::ios::trunc) << "CHANGED HELP\r\n"; });
  Key(F1);
  Check([this] { EXPECT_TRUE(OnScreen("CHANGED HELP")) << Screen(); });
  Key(Esc);
  Run();
}

TEST_F(ProgramTest, MissingHelpFileGivesFileErrorAndTheScreenKeepsTheFocus) {
  fs::remove("FL.HLP");
  PassStartupNotice();
  Type("F");
  Key(Enter);
  Key(F1);
  Check([this] {
    EXPECT_TRUE(OnScreen("File Error")) << Screen();
    EXPECT_TRUE(OnScreen("File FL.HLP"));
    EXPECT_TRUE(OnScreen("File not found"));
  });
  Key(Enter);
  Check([this] {
    EXPECT_FALSE(OnScreen("File Error"));
    EXPECT_EQ(HelpActive, 0);
    EXPECT_TRUE(MoreVisible());
  });
  Type("JONES");
  Check([] { EXPECT_EQ(TEXT2(0).Text(), "JONES"); });
  Run();
}

TEST_F(ProgramTest, EmptyHelpFileShowsNothing) {
  std::ofstream("ZARN.HLP", std::ios::binary | std::ios::trunc);
  PassStartupNotice();
  Key(F1);
  Check([this] {
    EXPECT_EQ(HelpActive, 0);
    EXPECT_FALSE(OnScreen("File Error"));
    EXPECT_TRUE(Selist().Visible());
  });
  Run();
}

}  // namespace
}  // namespace zarn::testing
