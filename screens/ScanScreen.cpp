#include "screens/ScanScreen.h"

#include <zarn/zarn.h>

#include <algorithm>

#include "engine/Report.h"
#include "engine/ScanReport.h"
#include "screens/ProgramState.h"
#include "winsys/controls/Label.h"
#include "winsys/controls/TextBox.h"
#include "winsys/core/Application.h"
#include "winsys/core/CentreForm.h"
#include "winsys/core/Timer.h"

namespace zarn {
namespace {

// Colours of the 16-colour palette.
constexpr int kBlack = 0, kBlue = 1, kRed = 4, kWhite = 7, kYellow = 14, kBrightWhite = 15;

constexpr int kHeight = 19;
constexpr int kWidth = 74;

constexpr const char* kWaiting = "Waiting for a scan.";
constexpr const char* kInstructions =
    "Scan the barcode on the back of a driver's licence or ID card, or paste\n"
    "the text a barcode reader gave. Up, Down, PgUp, PgDn: scroll the report.\n"
    "F1: help.  Esc: back.";

winsys::Label& ScanLabel(const char* name) { return ScanForm().Get<winsys::Label>(name); }
winsys::TextBox& ScanText() { return ScanForm().Get<winsys::TextBox>("TEXT1"); }
winsys::Timer& BurstTimer() { return ScanForm().Get<winsys::Timer>("Timer1"); }

winsys::MenuItem* MenuItemNamed(const char* name) { return winsys::Menus().Find(name); }

bool HideMenuItem(const char* name) {
  winsys::MenuItem* item = MenuItemNamed(name);
  if (item == nullptr || !item->Visible()) return false;
  item->SetVisible(false);
  return true;
}

void ShowMenuItemAgain(const char* name, bool wasVisible) {
  if (!wasVisible) return;
  if (winsys::MenuItem* item = MenuItemNamed(name)) item->SetVisible(true);
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    if (!text.empty()) text += "\r\n";
    text += line;
  }
  return text;
}

// The verdict under the report, where it stays in sight however the report
// scrolls: the verdict and why, cut at the screen's width.
std::string VerdictText(const LicenceCheck& check) {
  std::string text = std::string("Verdict: ") + ScanVerdictName(check.verdict);
  if (!check.reason.empty()) text += ": " + check.reason;
  return text;
}

}  // namespace

winsys::Form& ScanForm() { return winsys::Forms().Get("Scan"); }

ScanScreen::ScanScreen(winsys::Application& app, ProgramState& state) : state_(state) {
  app.Forms().Add("Scan", [this](winsys::Form& form) { Design(form); });
}

void ScanScreen::Design(winsys::Form& form) {
  form.SetCaption(kScanTitle);
  form.SetBorder(winsys::BorderStyle::None);
  form.Move(1, 1, kHeight, kWidth);
  form.SetBackColor(kBlue);
  form.SetForeColor(kWhite);

  auto& title = form.Add<winsys::Label>("LABEL1");
  title.Move(0, 0, 1, kWidth);
  title.SetCaption(kScanTitle);
  title.SetAlignment(winsys::Alignment::Center);
  title.SetUseMnemonic(false);
  title.SetForeColor(kBrightWhite);
  title.SetBackColor(kRed);

  // The report: the holder, the number, each check and the verdict.
  auto& report = form.Add<winsys::TextBox>("TEXT1");
  report.Move(1, 0, 14, kWidth);
  report.SetMultiLine(true);
  report.SetScrollBar(true);
  report.SetReadOnly(true);
  report.SetForeColor(kBrightWhite);
  report.SetBackColor(kBlue);
  report.SetTabIndex(0);
  report.OnKeyPress = [](int& key) {
    if (key == winsys::keys::Esc) {
      key = 0;
      ScanForm().Unload();
      return;
    }
    key = 0;  // the report is read, never typed into
  };

  auto& verdict = form.Add<winsys::Label>("LABEL3");
  verdict.Move(15, 0, 1, kWidth);
  verdict.SetCaption(kWaiting);
  verdict.SetUseMnemonic(false);
  verdict.SetForeColor(kYellow);
  verdict.SetBackColor(kBlue);

  auto& instructions = form.Add<winsys::Label>("LABEL2");
  instructions.Move(16, 0, 3, kWidth);
  instructions.SetCaption(kInstructions);
  instructions.SetUseMnemonic(false);
  instructions.SetForeColor(kBlack);
  instructions.SetBackColor(kWhite);

  // Ends a burst of keys once no key has come for the burst reader's gap.
  auto& timer = form.Add<winsys::Timer>("Timer1");
  timer.SetInterval(0);
  timer.OnTimer = [this] { TimerTick(); };

  form.OnKeyCapture = [this](const winsys::KeyEvent& key) { return CaptureKey(key); };
  form.OnPaste = [this](const std::string& text) { ScanPayload(text); };
  form.OnLoad = [this] { Load(); };
  form.OnUnload = [this] { Unload(); };
}

void ScanScreen::Load() {
  state_.help.PushHelp(kScanHelpFile);
  burst_ = winsys::KeyBurst{};
  lines_.clear();
  winsys::Form& form = ScanForm();
  winsys::CentreForm(form, form.Height(), form.Width(), 2, 2);
  // The entry form's commands would act on the screen behind this one.
  moreWasVisible_ = HideMenuItem("MoreMnu");
  rapidWasVisible_ = HideMenuItem("RapidPrnMnu");
}

void ScanScreen::Unload() {
  ShowMenuItemAgain("MoreMnu", moreWasVisible_);
  ShowMenuItemAgain("RapidPrnMnu", rapidWasVisible_);
  moreWasVisible_ = rapidWasVisible_ = false;
  state_.help.PopHelp();
}

void ScanScreen::ShowScanScreen() {
  winsys::Form& form = ScanForm();
  if (form.Visible()) return;
  ScanText().SetFocus();
  form.ShowModal();
}

bool ScanScreen::CaptureKey(const winsys::KeyEvent& key) {
  burst_.Add(key, winsys::App().GetClock().NowMs());
  TakeGroups();
  return true;
}

void ScanScreen::TimerTick() {
  burst_.Tick(winsys::App().GetClock().NowMs());
  TakeGroups();
}

void ScanScreen::TakeGroups() {
  winsys::KeyBurst::Group group;
  while (burst_.Next(group)) {
    if (group.burst) {
      ScanPayload(group.text, group.cut);
    } else {
      // A person's keys: handled as on any other screen, in their order.
      winsys::App().QueueKeys(group.keys, true);
    }
    if (!ScanForm().Loaded()) return;
  }
  if (!ScanForm().Loaded()) return;  // reaching the timer would load the form again
  const int wait = burst_.TimeoutMs(winsys::App().GetClock().NowMs());
  BurstTimer().SetInterval(wait < 0 ? 0 : std::max(wait, 1));
}

void ScanScreen::ScanPayload(const std::string& text, bool cut) {
  LicenceChecker checker(".", Options{TextEncoding::Cp437});
  if (!checker.Ready()) winsys::MsgBox(checker.FileErrorMessage(), winsys::MsgButtons::Ok, "File Error");
  const Payload payload = ParsePayload(text);
  const LicenceCheck check = checker.Check(payload);
  lines_ = ScanReportLines(payload, check);
  if (cut) {
    lines_.insert(lines_.begin(), "The scan was longer than " +
                                      std::to_string(winsys::KeyBurstOptions{}.maxBytes) +
                                      " characters: only its start was read.");
  }
  if (!ScanForm().Loaded()) return;
  ScanText().SetText(JoinLines(lines_));
  ScanText().SetSelStart(0);
  ScanLabel("LABEL3").SetCaption(VerdictText(check));

  const std::string block = BuildReportBlock(kScanTitle, lines_);
  if (state_.fileOutput.FileOutputOn != 0) state_.fileOutput.AppendToOutputFile(block);
  if (PrinterEchoOn()) state_.printer.PrintText(block);
}

}  // namespace zarn
