// The whole program on the headless backend driven by a small key-script
// language, for tests that go through the screens as a user does: choose an
// entry in the list, type into the fields, press Enter, read what the form
// shows.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/HelpStack.h"
#include "screens/EntryForm.h"
#include "screens/ScreenGlobals.h"
#include "screens/SelectionList.h"
#include "tests/ProgramFixture.h"
#include "winsys/controls/Label.h"
#include "winsys/controls/TextBox.h"
#include "winsys/core/Application.h"
#include "winsys/platform/Backend.h"

namespace zarn::testing {

// The program with a small key-script language: bytes are typed as they
// stand; {Name} presses a named key.
class ScreenTest : public ProgramTest {
 protected:
  // Every check step must be reached: a script that stops early (the program
  // ended, a box waits) would otherwise pass without checking anything.
  void Check(std::function<void()> check) {
    ++checksPushed_;
    ProgramTest::Check([this, check = std::move(check)] {
      ++checksRun_;
      check();
    });
  }

  void TearDown() override {
    EXPECT_EQ(checksRun_, checksPushed_) << "check steps not reached";
    ProgramTest::TearDown();
  }

  void Script(const std::string& script) {
    for (std::size_t i = 0; i < script.size();) {
      if (script[i] != '{') {
        backend_->PushKey(static_cast<unsigned char>(script[i]));
        ++i;
        continue;
      }
      const std::size_t end = script.find('}', i);
      ASSERT_NE(end, std::string::npos) << script;
      PushNamedKey(script.substr(i + 1, end - i - 1));
      i = end + 1;
    }
  }

  void PushNamedKey(const std::string& name) {
    namespace k = winsys::keys;
    struct Named {
      const char* name;
      int code;
      bool shift;
      bool ctrl;
    };
    static const Named named[] = {
        {"Tab", k::Tab, false, false},
        {"BackTab", k::BackTab, false, false},
        {"Enter", k::Enter, false, false},
        {"Esc", k::Esc, false, false},
        {"Up", k::Up, false, false},
        {"Down", k::Down, false, false},
        {"Home", k::Home, false, false},
        {"End", k::End, false, false},
        {"Backspace", k::Backspace, false, false},
        {"ShiftRight", k::Right, true, false},
        {"ShiftEnd", k::End, true, false},
        {"ShiftLeft", k::Left, true, false},
        {"ShiftHome", k::Home, true, false},
        {"CtrlM", k::Enter, false, true},
        {"CtrlP", k::Ctrl('P'), false, true},
    };
    for (const Named& n : named) {
      if (name == n.name) {
        backend_->PushKey(n.code, n.shift, n.ctrl);
        return;
      }
    }
    ADD_FAILURE() << "unknown key {" << name << "}";
  }

  // "&Printer" from the menu: Alt+M, then P.
  void TogglePrinter() {
    Alt('m');
    Type("p");
  }

  // "&More Details" from the menu: Alt+M, then M.
  void MoreDetailsFromMenu() {
    Alt('m');
    Type("m");
  }

  // Chooses an entry from the top of the list with the given keys and checks
  // that the list shows it before Enter opens it.
  void Choose(const std::string& keys, const std::string& entry) {
    Script("{Home}" + keys);
    Check([entry] { EXPECT_EQ(SelectedListText(), entry); });
    Key(winsys::keys::Enter);
  }

  static bool HasFocus(int field) { return winsys::App().ActiveControl() == &TEXT2(field); }

  // The entry form closed, the list back on the entry, the menu items hidden.
  void ExpectBackInTheList(const std::string& entry) {
    EXPECT_FALSE(Reader().Loaded());
    EXPECT_TRUE(Selist().Visible());
    EXPECT_EQ(SelectedListText(), entry);
    EXPECT_FALSE(winsys::Menus().Item("MoreMnu").Visible());
    EXPECT_FALSE(winsys::Menus().Item("RapidPrnMnu").Visible());
    EXPECT_EQ(Help().HelpFileName(), "ZARN.HLP");
    EXPECT_EQ(EntryState, kEntryWaiting);
  }

  int checksPushed_ = 0;
  int checksRun_ = 0;
};

}  // namespace zarn::testing
