#include "app/AboutBox.h"

#include "app/Globals.h"
#include "screens/EntryForm.h"
#include "screens/SelectionList.h"
#include "winsys/controls/Label.h"
#include "winsys/core/Application.h"
#include "winsys/core/CentreForm.h"
#include "winsys/core/Timer.h"

namespace zarn {
namespace {

winsys::Form& About() { return winsys::Forms().Get("About"); }
winsys::Timer& Timer1() { return About().Get<winsys::Timer>("Timer1"); }

void AboutLoad() {
  winsys::Form& form = About();
  form.Get<winsys::Label>("bhsoft").SetCaption(AboutText());
  winsys::CentreForm(form, form.Height(), form.Width(), 2, 1);
}

void AboutKeyPress(int& /*key*/) {
  // Only the box opened from the menu closes on a key; the key is not consumed.
  if (Timer1().Interval() == 0) About().Unload();
}

void AboutTimer() {
  Selist().Show();
  About().Unload();
}

void AboutUnload() {
  // When the box was opened from the menu while the start-up notice was still
  // up, nothing else is on screen: bring the list back instead of leaving the
  // user with an empty desktop.
  if (!Selist().Visible() && !Reader().Loaded() && Timer1().Interval() == 0) Selist().Show();
}

}  // namespace

std::string AboutText() {
  return ProgramTitle + "\n\nBramble Hill Software\n14 Orchard Lane\nMillbrook, VT 05601\n(802) 555-0142";
}

void DesignAbout(winsys::Form& form) {
  form.SetCaption("About");
  form.SetBorder(winsys::BorderStyle::None);
  form.Move(4, 8, 13, 61);
  form.SetBackColor(1);
  form.SetForeColor(15);

  auto& title = form.Add<winsys::Label>("Label1");
  title.Move(0, 0, 1, 61);
  title.SetCaption("About");
  title.SetAlignment(winsys::Alignment::Center);
  title.SetBackColor(8);
  title.SetForeColor(15);

  auto& text = form.Add<winsys::Label>("bhsoft");
  text.Move(2, 1, 10, 59);
  text.SetAlignment(winsys::Alignment::Center);
  text.SetUseMnemonic(false);
  text.SetBackColor(1);
  text.SetForeColor(15);

  auto& timer = form.Add<winsys::Timer>("Timer1");
  timer.SetInterval(2000);
  timer.OnTimer = AboutTimer;

  form.OnLoad = AboutLoad;
  form.OnUnload = AboutUnload;
  form.OnKeyPress = AboutKeyPress;
}

void ShowAboutFromMenu() {
  Timer1().SetInterval(0);
  About().Show();
}

}  // namespace zarn
