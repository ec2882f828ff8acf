// A form that reads what a barcode scanner types sees every key before the
// menu's shortcuts and hands back what it does not take; a pasted text goes
// to the form that takes pastes, and to every other form as the keys it
// would have been typed as.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/WinsysFixture.h"

namespace winsys::testing {
namespace {

class KeyCaptureTest : public WinsysTest {
 protected:
  KeyCaptureTest() {
    MakeMainWindow();
    Menu& menu = app.Menus().Add("MainMnu", "&Menu");
    menu.Add("QuitMnu", "E&xit\tCtrl+X").OnClick = [this] { log_.push_back("quit"); };
    menu.Add("HelpMnu", "&Help\tF1").OnClick = [this] { log_.push_back("help"); };
    form_ = &MakeForm("Scan", [this](Form& f) {
      TextBox& t = f.Add<TextBox>("TEXT1");
      t.OnKeyPress = [this](int& key) {
        log_.push_back("key " + std::to_string(key));
        key = 0;
      };
      t.OnKeyDown = [this](int& key, bool) { log_.push_back("down " + std::to_string(key)); };
    });
  }

  Event Paste(const std::string& text, const std::vector<int>& codes) {
    Event e;
    e.type = EventType::Paste;
    e.text = text;
    for (int c : codes) e.keys.push_back(KeyEvent{c});
    return e;
  }

  Form* form_;
  std::vector<std::string> log_;
};

TEST_F(KeyCaptureTest, TheCaptureSeesKeysBeforeTheShortcutsAndHandsThemBackPastItself) {
  std::vector<int> captured;
  form_->OnKeyCapture = [&](const KeyEvent& key) {
    captured.push_back(key.code);
    return key.code != keys::F1;  // F1 goes on at once
  };
  form_->Show();
  backend.PushKey(24);  // Ctrl+X: taken by the capture, so the program goes on
  backend.PushKey('a');
  backend.PushKey(keys::F1);
  Pump();
  EXPECT_EQ(captured, (std::vector<int>{24, 'a', keys::F1}));
  EXPECT_EQ(log_, (std::vector<std::string>{"help"}));

  // Handed back, the keys take their usual ways and the capture sees them no more.
  app.QueueKeys({KeyEvent{'b'}, KeyEvent{24}, KeyEvent{keys::Down}}, true);
  Pump();
  EXPECT_EQ(captured.size(), 3u);
  EXPECT_EQ(log_, (std::vector<std::string>{"help", "key 98", "quit", "down 257"}));
}

TEST_F(KeyCaptureTest, NoCaptureWhileAMenuIsOpenOrAnotherFormIsInFront) {
  int captured = 0;
  form_->OnKeyCapture = [&](const KeyEvent&) {
    ++captured;
    return true;
  };
  form_->Show();
  backend.PushKey('m', false, false, true);  // Alt+M opens the menu: the capture sees it
  Pump();
  EXPECT_EQ(captured, 1);
  app.Menus().Open(0);
  backend.PushKey(keys::Esc);  // closes the menu without the capture
  Pump();
  EXPECT_EQ(captured, 1);
  EXPECT_FALSE(app.Menus().IsOpen());
  Form& other = MakeForm("Other", [](Form& f) { f.Add<TextBox>("T"); });
  other.Show();
  backend.PushText("xy");
  Pump();
  EXPECT_EQ(captured, 1);
  EXPECT_EQ(other.Get<TextBox>("T").Text(), "xy");
}

TEST_F(KeyCaptureTest, APasteGoesToThePasteHandlerOrComesAsItsKeysInOrder) {
  std::vector<std::string> pasted;
  form_->OnPaste = [&](const std::string& text) { pasted.push_back(text); };
  form_->Show();
  backend.PushEvent(Paste("@\n\x1e\rANSI ", {'@'}));
  Pump();
  EXPECT_EQ(pasted, (std::vector<std::string>{"@\n\x1e\rANSI "}));
  EXPECT_TRUE(log_.empty());

  // A form without a paste handler gets the keys, each handled as an event of
  // its own and before the events that came after the paste: a key that opens
  // a modal form is followed by the rest of the paste inside it.
  Form& list = MakeForm("List", [](Form& f) { f.Add<TextBox>("T"); });
  Form& modal = MakeForm("Modal", [](Form& f) { f.Add<TextBox>("T"); });
  list.Get<TextBox>("T").OnKeyPress = [&](int& key) {
    if (key == keys::Enter) {
      key = 0;
      modal.ShowModal();
    }
  };
  modal.Get<TextBox>("T").OnKeyPress = [&](int& key) {
    if (key == keys::Esc) {
      key = 0;
      modal.Unload();
    }
  };
  list.Show();
  backend.PushEvent(Paste("", {'a', keys::Enter, 'b', 'c', keys::Esc, 'd'}));
  backend.PushKey('e');
  try {
    app.RunUntil([] { return false; });
  } catch (const ScriptExhausted&) {
  }
  EXPECT_EQ(list.Get<TextBox>("T").Text(), "ade");
  EXPECT_FALSE(modal.Loaded());
  EXPECT_EQ(pasted.size(), 1u);
}

}  // namespace
}  // namespace winsys::testing
