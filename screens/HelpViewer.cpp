/*
 * Shows the current help file in a modal, read-only text box. Reaching that box loads the form, so
 * HelpLoad has set HelpActive and hidden the MOREMNU item before the text goes in. Esc unloads the
 * form, and HelpUnload clears the flag and brings the menu item back if it was visible before.
 */
#include "screens/HelpViewer.h"

#include "base/HelpStack.h"
#include "screens/EntryForm.h"
#include "screens/ScreenGlobals.h"
#include "winsys/controls/Label.h"
#include "winsys/controls/TextBox.h"
#include "winsys/core/Application.h"
#include "winsys/core/CentreForm.h"

namespace zarn {

int MoreWasVisible = 0;

namespace {

constexpr int kBlack = 0, kBlue = 1, kCyan = 3, kYellow = 14;

winsys::Form& Help() { return winsys::Forms().Get("Help"); }
winsys::TextBox& HelpText1() { return Help().Get<winsys::TextBox>("Text1"); }

void HelpLoad() {
  HelpActive = 1;
  winsys::MenuItem& more = winsys::Menus().Item("MOREMNU");
  if (more.Visible()) {
    MoreWasVisible = 1;
    more.SetVisible(false);
  } else {
    MoreWasVisible = 0;
  }
}

void HelpUnload() {
  HelpActive = 0;
  if (MoreWasVisible == 1) winsys::Menus().Item("MOREMNU").SetVisible(true);
}

void HelpText1KeyPress(int& key) {
  if (key == 27) {
    key = 0;
    HelpText1().SetText("");
    Help().Unload();
    return;
  }
  // Other keys are dropped as well, by handing them back as 0.
  key = 0;
}

}  // namespace

void DesignHelp(winsys::Form& form) {
  form.SetCaption("Help");
  form.SetBorder(winsys::BorderStyle::None);
  form.Move(3, 1, 19, 74);
  form.SetBackColor(kBlue);

  auto& title = form.Add<winsys::Label>("Label1");
  title.Move(0, 0, 1, 74);
  title.SetCaption("Help");
  title.SetAlignment(winsys::Alignment::Center);
  title.SetForeColor(kYellow);
  title.SetBackColor(kBlue);

  auto& text = form.Add<winsys::TextBox>("Text1");
  text.Move(1, 0, 18, 74);
  text.SetMultiLine(true);
  text.SetScrollBar(true);
  text.SetReadOnly(true);
  text.SetForeColor(kBlack);
  text.SetBackColor(kCyan);
  text.SetTabIndex(0);
  text.OnKeyPress = HelpText1KeyPress;

  form.OnLoad = HelpLoad;
  form.OnUnload = HelpUnload;
}

void ShowHelp(const HelpStack& help) {
  if (HelpActive != 0) return;
  // Read before the form is touched: during a File Error box the viewer is not yet loaded by this
  // call.
  const std::string text = ReadTextFile(help.HelpFileName());
  HelpText1().SetText(text);
  // The form is already loaded here, though not shown. Without the Unload, HelpActive would stay 1
  // and later calls of ShowHelp would return at once.
  if (HelpText1().Text().empty()) {
    Help().Unload();
    return;
  }
  winsys::Form& viewer = Help();
  winsys::CentreForm(viewer, viewer.Height(), viewer.Width(), 2, 2);
  HelpText1().SetFocus();
  viewer.ShowModal();
}

}  // namespace zarn
