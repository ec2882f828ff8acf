#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/WinsysFixture.h"

namespace winsys::testing {
namespace {

class ListBoxTest : public WinsysTest {
 protected:
  ListBoxTest() {
    form_ = &MakeForm("Selist", [this](Form& f) {
      f.Move(4, 19, 5, 39);
      ListBox& l = f.Add<ListBox>("List1");
      l.Move(0, 0, 5, 39);
      l.OnDblClick = [this] { ++dbl_; };
      l.OnKeyPress = [this](int& key) {
        if (key == keys::Enter) ++enter_;
      };
    });
    for (const char* s : {"Alabama", "Alaska", "Arizona", "Arkansas", "California", "Colorado", "Connecticut",
                          "Delaware", "District of Columbia", "Florida"}) {
      L().AddItem(s);
    }
    L().SetListIndex(0);
    form_->Show();
  }
  ListBox& L() { return form_->Get<ListBox>("LIST1"); }
  Form* form_;
  int dbl_ = 0;
  int enter_ = 0;
};

TEST_F(ListBoxTest, KeysMoveTheSelection) {
  struct Case {
    int start;
    KeyEvent key;
    int expected;
  };
  const Case cases[] = {
      {0, KeyEvent{keys::Down}, 1},
      {9, KeyEvent{keys::Down}, 9},
      {1, KeyEvent{keys::Up}, 0},
      {0, KeyEvent{keys::Up}, 0},
      {0, KeyEvent{keys::PageDown}, 4},
      {8, KeyEvent{keys::PageDown}, 9},
      {6, KeyEvent{keys::PageUp}, 2},
      {2, KeyEvent{keys::PageUp}, 0},
      {5, KeyEvent{keys::Home}, 0},
      {2, KeyEvent{keys::End}, 9},
      {0, KeyEvent{'c'}, 4},
      {4, KeyEvent{'c'}, 5},
      {6, KeyEvent{'C'}, 4},
      {0, KeyEvent{'a'}, 1},
      {3, KeyEvent{'a'}, 0},
      {0, KeyEvent{'z'}, 0},
      {7, KeyEvent{'d'}, 8},
      {9, KeyEvent{'f'}, 9},
  };
  for (const Case& c : cases) {
    L().SetListIndex(c.start);
    backend.PushKey(c.key.code);
    Pump();
    EXPECT_EQ(L().ListIndex(), c.expected) << "from " << c.start << " key " << c.key.code;
  }
}

TEST_F(ListBoxTest, TextIsTheSelectedEntryAndEnterReachesKeyPress) {
  backend.PushKey('f');
  backend.PushKey(13);
  Pump();
  EXPECT_EQ(L().Text(), "Florida");
  EXPECT_EQ(enter_, 1);
  EXPECT_EQ(L().ListIndex(), 9);
  EXPECT_EQ(L().TopIndex(), 5) << "scrolled into view";
}

TEST_F(ListBoxTest, DrawsTheSelectionAndAScrollBar) {
  L().SetListIndex(1);
  app.Render();
  // Form at (4, 19): screen rows 6 to 10, columns 20 to 58.
  EXPECT_EQ(Row(6).substr(20, 9), " Alabama ");
  EXPECT_EQ(AttrAt(7, 21), MakeAttr(7, 0)) << "selected entry in colours 12 on 11";
  EXPECT_EQ(AttrAt(6, 21), MakeAttr(0, 7));
  EXPECT_EQ(CharAt(6, 58), 24);
  EXPECT_EQ(CharAt(10, 58), 25);
  app.Settings().Set(setting::MenuSelectedBack, 4);
  app.Render();
  EXPECT_EQ(AttrAt(7, 21), MakeAttr(7, 4));
}

TEST_F(ListBoxTest, ClickSelectsAndDoubleClickRunsDblClick) {
  app.Render();
  int clicks = 0;
  L().OnClick = [&] { ++clicks; };
  backend.PushClick(8, 25);
  Pump();
  EXPECT_EQ(L().ListIndex(), 2);
  EXPECT_EQ(dbl_, 0);
  backend.PushClick(9, 25, 2);
  Pump();
  EXPECT_EQ(L().Text(), "Arkansas");
  EXPECT_EQ(dbl_, 1);
  EXPECT_EQ(clicks, 2);
  backend.PushClick(10, 58);  // down arrow of the scroll bar
  Pump();
  EXPECT_EQ(L().TopIndex(), 1);
  EXPECT_EQ(L().ListIndex(), 3) << "scrolling does not change the selection";
}

TEST_F(ListBoxTest, SelectionIsKeptWhileHiddenAndItemsCanChange) {
  L().SetListIndex(3);
  form_->Hide();
  form_->Show();
  EXPECT_EQ(L().Text(), "Arkansas");
  L().RemoveItem(0);
  EXPECT_EQ(L().ListIndex(), 2);
  L().AddItem("AAA", 0);
  EXPECT_EQ(L().ListIndex(), 3);
  EXPECT_EQ(L().List(0), "AAA");
  EXPECT_EQ(L().List(99), "");
  L().Clear();
  EXPECT_EQ(L().ListIndex(), -1);
  EXPECT_EQ(L().Text(), "");
  backend.PushKey(keys::Down);
  Pump();
  EXPECT_EQ(L().ListIndex(), -1);
}

}  // namespace
}  // namespace winsys::testing
