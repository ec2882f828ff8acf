#include <gtest/gtest.h>

#include <vector>

#include "tests/WinsysFixture.h"

namespace winsys::testing {
namespace {

using Keys = std::vector<KeyEvent>;

TEST_F(WinsysTest, MessageBoxAnswersForEveryKeyPath) {
  struct Case {
    const char* name;
    MsgButtons buttons;
    int defaultButton;
    Keys keys;
    MsgResult answer;
  };
  const KeyEvent enter{13}, esc{27}, tab{keys::Tab}, backTab{keys::BackTab}, left{keys::Left},
      right{keys::Right}, space{' '};
  const Case cases[] = {
      {"OK: Enter", MsgButtons::Ok, 0, {enter}, MsgResult::Ok},
      {"OK: Esc", MsgButtons::Ok, 0, {esc}, MsgResult::Ok},
      {"OK: letter", MsgButtons::Ok, 0, {KeyEvent{'o'}}, MsgResult::Ok},
      {"YesNo: default No, Enter", MsgButtons::YesNo, 1, {enter}, MsgResult::No},
      {"YesNo: default Yes, Enter", MsgButtons::YesNo, 0, {enter}, MsgResult::Yes},
      {"YesNo: Esc is No", MsgButtons::YesNo, 0, {esc}, MsgResult::No},
      {"YesNo: Y", MsgButtons::YesNo, 1, {KeyEvent{'Y'}}, MsgResult::Yes},
      {"YesNo: n", MsgButtons::YesNo, 0, {KeyEvent{'n'}}, MsgResult::No},
      {"YesNo: Tab then Enter", MsgButtons::YesNo, 1, {tab, enter}, MsgResult::Yes},
      {"YesNo: Left then Space", MsgButtons::YesNo, 1, {left, space}, MsgResult::Yes},
      {"YesNo: other letters do nothing", MsgButtons::YesNo, 1, {KeyEvent{'q'}, enter}, MsgResult::No},
      {"YesNoCancel: Esc is Cancel", MsgButtons::YesNoCancel, 0, {esc}, MsgResult::Cancel},
      {"YesNoCancel: c", MsgButtons::YesNoCancel, 0, {KeyEvent{'c'}}, MsgResult::Cancel},
      {"YesNoCancel: Right Right Enter",
       MsgButtons::YesNoCancel,
       0,
       {right, right, enter},
       MsgResult::Cancel},
      {"YesNoCancel: Right wraps", MsgButtons::YesNoCancel, 2, {right, enter}, MsgResult::Yes},
      {"YesNoCancel: BackTab", MsgButtons::YesNoCancel, 0, {backTab, enter}, MsgResult::Cancel},
      {"default out of range is the first", MsgButtons::YesNoCancel, 7, {enter}, MsgResult::Yes},
      {"OkCancel: Esc", MsgButtons::OkCancel, 0, {esc}, MsgResult::Cancel},
  };
  for (const Case& c : cases) {
    for (const KeyEvent& k : c.keys) backend.PushKey(k.code, k.shift, k.ctrl, k.alt);
    EXPECT_EQ(app.MsgBox("text", c.buttons, "Title", c.defaultButton), c.answer) << c.name;
    EXPECT_TRUE(backend.QueueEmpty()) << c.name;
  }
  EXPECT_EQ(app.Forms().All().size(), 0u) << "the boxes are gone";
}

TEST_F(WinsysTest, MessageBoxIsCentredWithItsTextTitleAndButtons) {
  MsgResult answer = MsgResult::Ok;
  Form& f = MakeForm("Probe", [](Form&) {});
  std::string screen;
  Timer* probe = nullptr;
  f.EnsureLoaded();
  probe = &f.Add<Timer>("T");
  probe->SetInterval(1);
  probe->OnTimer = [&] {
    app.Render();
    screen = backend.ScreenText();
    backend.PushKey(13);
    probe->SetInterval(0);
  };
  answer = app.MsgBox("         QUIT?", MsgButtons::YesNo, "Quit Program", 1);
  EXPECT_EQ(answer, MsgResult::No);
  EXPECT_NE(screen.find("         QUIT?"), std::string::npos);
  EXPECT_NE(screen.find(" Quit Program "), std::string::npos);
  EXPECT_NE(screen.find("Yes"), std::string::npos);
  EXPECT_NE(screen.find("\x10 No \x11"), std::string::npos) << "No has the focus";
  // Centred: the box's top border row and bottom border row are equally far from the edges (+-1).
  std::vector<int> borderRows;
  for (int r = 0; r < 25; ++r) {
    const std::string row = screen.substr(static_cast<std::size_t>(r) * 81, 80);
    if (row.find('\xC9') != std::string::npos || row.find('\xC8') != std::string::npos)
      borderRows.push_back(r);
  }
  ASSERT_EQ(borderRows.size(), 2u);
  EXPECT_LE(std::abs(borderRows[0] - (24 - borderRows[1])), 1);
}

TEST_F(WinsysTest, MessageBoxButtonsAnswerAMouseClick) {
  Form& f = MakeForm("Probe", [](Form&) {});
  f.EnsureLoaded();
  Timer& probe = f.Add<Timer>("T");
  probe.SetInterval(1);
  probe.OnTimer = [&] {
    probe.SetInterval(0);
    app.Render();
    for (int r = 0; r < 25; ++r) {
      const auto col = backend.RowText(r).find("Cancel");
      if (col != std::string::npos) backend.PushClick(r, static_cast<int>(col));
    }
  };
  EXPECT_EQ(app.MsgBox("Save?", MsgButtons::YesNoCancel, "Control Panel"), MsgResult::Cancel);
}

TEST_F(WinsysTest, MessageBoxTextSplitsAtLineFeeds) {
  Form& f = MakeForm("Probe", [](Form&) {});
  f.EnsureLoaded();
  Timer& probe = f.Add<Timer>("T");
  std::vector<std::string> rows;
  probe.SetInterval(1);
  probe.OnTimer = [&] {
    probe.SetInterval(0);
    app.Render();
    for (int r = 0; r < 25; ++r) rows.push_back(backend.RowText(r));
    backend.PushKey(27);
  };
  app.MsgBox("File AL.DAT\nFile not found", MsgButtons::Ok, "File Error");
  int first = -1;
  for (int r = 0; r < 25; ++r) {
    if (rows[static_cast<std::size_t>(r)].find("File AL.DAT") != std::string::npos) first = r;
  }
  ASSERT_GE(first, 0);
  EXPECT_NE(rows[static_cast<std::size_t>(first + 1)].find("File not found"), std::string::npos);
  EXPECT_EQ(rows[static_cast<std::size_t>(first)].find("File not found"), std::string::npos);
}

}  // namespace
}  // namespace winsys::testing
