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

// The viewer stands at screen row 3, column 2: the title on row 3, the text
// box on rows 4 to 21 with its scroll bar in screen column 75 (arrows on rows
// 4 and 21, the thumb's track on rows 5 to 20).
constexpr int kTextTop = 4, kTextBottom = 21, kBarCol = 75, kTextCol = 2;

// The row of the thumb, -1 when none is drawn.
int ThumbRow(const winsys::HeadlessBackend& backend) {
  for (int r = kTextTop + 1; r < kTextBottom; ++r) {
    if (static_cast<unsigned char>(backend.RowText(r)[kBarCol]) == 219) return r;
  }
  return -1;
}

// A help text of `count` lines "line 1" to "line count", each ending with CR LF.
std::string NumberedLines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "line " + std::to_string(i) + "\r\n";
  return text;
}

std::string TextRow(const winsys::HeadlessBackend& backend, int row) {
  std::string text = backend.RowText(row).substr(kTextCol, 73);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

TEST_F(ProgramTest, TheHelpThumbReachesTheBottomExactlyAtTheEndOfTheText) {
  std::ofstream("ZARN.HLP", std::ios::binary | std::ios::trunc) << NumberedLines(60);
  PassStartupNotice();
  Key(F1);
  Check([this] {
    EXPECT_EQ(TextRow(*backend_, kTextTop), "line 1") << Screen();
    EXPECT_EQ(ThumbRow(*backend_), kTextTop + 1) << "at the top of the track";
  });
  // Page by page: the thumb reaches the bottom cell with the text's last line
  // in the bottom row, and not before.
  for (int page = 0; page < 3; ++page) Key(winsys::keys::PageDown);
  Check([this] {
    EXPECT_EQ(TextRow(*backend_, kTextBottom), "line 60") << Screen();
    EXPECT_EQ(ThumbRow(*backend_), kTextBottom - 1);
  });
  Key(winsys::keys::PageDown);  // nothing further: no empty line after the last
  Check([this] {
    EXPECT_EQ(TextRow(*backend_, kTextBottom), "line 60");
    EXPECT_EQ(ThumbRow(*backend_), kTextBottom - 1);
  });
  // One line up from the end the thumb leaves the bottom cell.
  for (int i = 0; i < 18; ++i) Key(winsys::keys::Up);
  Check([this] {
    EXPECT_EQ(TextRow(*backend_, kTextBottom), "line 59") << Screen();
    EXPECT_LT(ThumbRow(*backend_), kTextBottom - 1);
  });
  // Line by line from the top: the end of the text is the end of the track.
  backend_->PushKey(winsys::keys::Home, false, true);  // Ctrl+Home
  for (int i = 0; i < 59; ++i) Key(winsys::keys::Down);
  Check([this] {
    EXPECT_EQ(TextRow(*backend_, kTextBottom), "line 60") << Screen();
    EXPECT_EQ(ThumbRow(*backend_), kTextBottom - 1);
  });
  Key(winsys::keys::Down);
  Check([this] { EXPECT_EQ(TextRow(*backend_, kTextBottom), "line 60"); });
  backend_->PushKey(winsys::keys::End, false, true);  // Ctrl+End
  Check([this] {
    EXPECT_EQ(TextRow(*backend_, kTextBottom), "line 60");
    EXPECT_EQ(ThumbRow(*backend_), kTextBottom - 1);
  });
  Key(Esc);
  Run();
}

TEST_F(ProgramTest, AHelpTextsTabsReachTheNextMultipleOfEight) {
  std::ofstream("ZARN.HLP", std::ios::binary | std::ios::trunc)
      << "a\tb\r\n\tc\r\n12345678\td\r\n1234567\t\te\r\n";
  PassStartupNotice();
  Key(F1);
  Check([this] {
    EXPECT_EQ(TextRow(*backend_, kTextTop), "a       b") << Screen();
    EXPECT_EQ(TextRow(*backend_, kTextTop + 1), "        c");
    EXPECT_EQ(TextRow(*backend_, kTextTop + 2), "12345678        d");
    EXPECT_EQ(TextRow(*backend_, kTextTop + 3), "1234567         e");
    EXPECT_FALSE(OnScreen("\t")) << "no tab byte is drawn";
  });
  Key(Esc);
  Run();
}

}  // namespace
}  // namespace zarn::testing
