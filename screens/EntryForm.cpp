/*
 * Builds and drives the one form that serves both as an information page and as a screen of up to
 * six input fields. Enter and Esc in a field compute and close nothing themselves: they set
 * EntryState, which the loop in RunCalculator reads after WaitEvents. TEXT1 lies over the fields:
 * MoreDetails records the visible ones in SavedFieldVisible and hides them, and Esc in TEXT1
 * brings them back or, when none was recorded, unloads the form. Opening the text pushes READ.HLP
 * on the help stack, and leaving it pops that again.
 */
#include "screens/EntryForm.h"

#include "base/DosFile.h"
#include "base/ErrorText.h"
#include "compute/FieldKeyRule.h"
#include "screens/ProgramState.h"
#include "screens/ScreenGlobals.h"
#include "screens/SelectionList.h"
#include "winsys/controls/Label.h"
#include "winsys/controls/TextBox.h"
#include "winsys/core/Application.h"

namespace zarn {
namespace {

constexpr std::size_t kMaxTextFile = 32767;

// Colours of the 16-colour palette.
constexpr int kBlack = 0, kBlue = 1, kRed = 4, kWhite = 7, kBrightWhite = 15;

void SetMenuItemVisible(const char* name, bool visible) {
  if (winsys::MenuItem* item = winsys::Menus().Find(name)) item->SetVisible(visible);
}

// The cleared flags matter to an information text opened from the list: with all six at 0, Esc in
// TEXT1 unloads the form instead of going back to fields.
void ReaderLoad() {
  for (int i = 0; i < 6; ++i) {
    TEXT2(i).SetVisible(false);
    SavedFieldVisible[static_cast<std::size_t>(i)] = 0;
  }
}

// Runs as the form unloads, so the code that closes it need not bring the list back or reset the
// help file itself.
void ReaderUnload(HelpStack& help) {
  SetMenuItemVisible("RAPIDPRNMNU", false);
  SetMenuItemVisible("MOREMNU", false);
  Selist().Show();
  help.SetHelpFile("ZARN.HLP");
}

void Text1KeyPress(HelpStack& help, int& key) {
  if (key == 27) {
    help.PopHelp();
    TEXT1().SetVisible(false);
    int sum = 0;
    for (int i = 0; i < 6; ++i) {
      if (SavedFieldVisible[static_cast<std::size_t>(i)] == 1) TEXT2(i).SetVisible(true);
      sum += SavedFieldVisible[static_cast<std::size_t>(i)];
    }
    // The sum counts the recorded fields: with fields 0 and 1 recorded it is 2 and the form stays
    // open. At 0 there are no fields to go back to. The return is needed because TEXT2 would load
    // the form again after Unload.
    if (sum == 0) {
      key = 0;
      Reader().Unload();
      return;
    }
    // Back in the fields view: the focus goes to the first field shown.
    for (int i = 0; i < 6; ++i) {
      if (TEXT2(i).Visible()) {
        TEXT2(i).SetFocus();
        break;
      }
    }
  }
  key = 0;
}

void Text2KeyPress(HelpStack& help, int index, int& key) {
  winsys::TextBox& field = TEXT2(index);
  if (key == 13) {
    key = 0;
    EntryState = kEntryComplete;
    return;
  }
  // The help file is popped here because RunCalculator, on seeing kEntryLeave, closes the form
  // without popping.
  if (key == 27) {
    key = 0;
    EntryState = kEntryLeave;
    help.PopHelp();
    return;
  }
  // The last two verdicts leave the key as it is, so the box still handles it; ClearThenPass
  // empties the field first.
  switch (FieldKeyRule(field.Text(), field.Width(), field.SelText(), key)) {
    case FieldKeyVerdict::Discard:
      // The full field refuses the key with the bell, as every full text
      // box does, so that a value cut to the field's width is noticed.
      key = 0;
      winsys::Beep();
      break;
    case FieldKeyVerdict::ClearThenPass:
      field.SetText("");
      break;
    case FieldKeyVerdict::Pass:
      break;
  }
}

}  // namespace

void DesignReader(winsys::Form& form, ProgramState& state) {
  // The handlers hold this reference, so the state must outlive the form.
  HelpStack& help = state.help;
  form.SetCaption("Reader");
  form.SetBorder(winsys::BorderStyle::None);
  form.Move(2, 1, 19, 74);
  form.SetBackColor(kBlue);
  form.SetForeColor(kWhite);

  auto& title = form.Add<winsys::Label>("LABEL1");
  title.Move(0, 0, 1, 74);
  title.SetAlignment(winsys::Alignment::Center);
  title.SetUseMnemonic(false);
  title.SetForeColor(kBrightWhite);
  title.SetBackColor(kRed);

  // Captions and fields share rows 2, 4, 6, 8, 10 and 12 (2 + 2 * i), which leaves row 14 free for
  // the instructions.
  for (int i = 0; i < 6; ++i) {
    auto& caption = form.Add<winsys::Label>("LABEL2", i);
    caption.Move(2 + 2 * i, 3, 1, 24);
    caption.SetAlignment(winsys::Alignment::Right);
    caption.SetUseMnemonic(false);
    caption.SetForeColor(kBrightWhite);
    caption.SetBackColor(kBlue);
    caption.SetVisible(false);
  }
  // Index 6 of LABEL2 has no field beside it. It ends at column 3 + 68 = 71, level with the fields
  // (29 + 42).
  auto& instructions = form.Add<winsys::Label>("LABEL2", 6);
  instructions.Move(14, 3, 4, 68);
  instructions.SetAlignment(winsys::Alignment::Left);
  instructions.SetUseMnemonic(false);
  instructions.SetForeColor(kBlack);
  instructions.SetBackColor(kWhite);
  instructions.SetVisible(false);

  for (int i = 0; i < 6; ++i) {
    auto& field = form.Add<winsys::TextBox>("TEXT2", i);
    field.Move(2 + 2 * i, 29, 1, 42);
    field.SetForeColor(kBrightWhite);
    field.SetBackColor(kBlack);
    field.SetVisible(false);
    field.SetTabIndex(1 + i);
    // The index is captured by value, so the handler of each field keeps its own number after the
    // loop ends.
    field.OnKeyPress = [&help, i](int& key) { Text2KeyPress(help, i, key); };
  }

  // The information text lies above the labels and fields.
  auto& text = form.Add<winsys::TextBox>("TEXT1");
  // Starts at row 1 and fills the remaining 18 of the form's 19 rows, so the title in LABEL1 stays
  // in view.
  text.Move(1, 0, 18, 74);
  text.SetMultiLine(true);
  text.SetScrollBar(true);
  text.SetReadOnly(true);
  text.SetForeColor(kBrightWhite);
  text.SetBackColor(kBlue);
  text.SetTabIndex(0);
  text.OnKeyPress = [&help](int& key) { Text1KeyPress(help, key); };

  form.OnLoad = ReaderLoad;
  form.OnUnload = [&help] { ReaderUnload(help); };
}

winsys::Form& Reader() { return winsys::Forms().Get("Reader"); }
winsys::Label& LABEL1() { return Reader().Get<winsys::Label>("LABEL1"); }
winsys::Label& LABEL2(int i) { return Reader().Get<winsys::Label>("LABEL2", i); }
winsys::TextBox& TEXT1() { return Reader().Get<winsys::TextBox>("TEXT1"); }
winsys::TextBox& TEXT2(int i) { return Reader().Get<winsys::TextBox>("TEXT2", i); }

void ShowFileErrorBox(const std::string& name, const std::string& errorText) {
  winsys::MsgBox("File " + name + "\n" + errorText, winsys::MsgButtons::Ok, "File Error");
}

// An empty file also gives "", but without a box; the callers treat both cases as nothing to show.
std::string ReadTextFile(const std::string& name) {
  std::string text;
  const int err = ReadWholeFile(name, text, kMaxTextFile);
  if (err != 0) {
    ShowFileErrorBox(name, ErrorText(err, ResolveDosPath(name)));
    return {};
  }
  return text;
}

int ShowInfoText(ProgramState& state) {
  // Pushed before the file is read, so a File Error box comes up with READ.HLP in force; the pop
  // below undoes it when there is no text.
  state.help.PushHelp("READ.HLP");
  LABEL1().SetCaption(SelectedListText());
  Reader().Move(1, 1);
  TEXT1().SetText(ReadTextFile(DatFile));
  if (TEXT1().Text().empty()) {
    state.help.PopHelp();
    return 1;
  }
  Reader().Show();
  SetMenuItemVisible("RAPIDPRNMNU", true);
  if (state.fileOutput.FileOutputOn != 0) state.fileOutput.AppendToOutputFile("\n\r" + TEXT1().Text());
  if (PrinterEchoOn()) state.printer.PrintText(TEXT1().Text());
  return 0;
}

void MoreDetails(ProgramState& state) {
  // Tested first, since reaching TEXT1 would load a form that is not open.
  if (!Reader().Loaded()) return;
  if (TEXT1().Visible()) {
    TEXT1().SetFocus();
    return;
  }
  // TEXT1 keeps its text while the form stays loaded, so a second opening neither reads the file
  // nor echoes it again. ShowInfoText pushes READ.HLP itself, which is why only the other branch
  // does so here.
  if (TEXT1().Text().empty()) {
    if (ShowInfoText(state) == 1) return;
  } else {
    state.help.PushHelp("READ.HLP");
  }
  TEXT1().SetVisible(true);
  // The focus moves to TEXT1 before the fields are hidden, so it does not rest on a field that
  // disappears.
  TEXT1().SetFocus();
  for (int i = 0; i < 6; ++i) {
    const bool visible = TEXT2(i).Visible();
    SavedFieldVisible[static_cast<std::size_t>(i)] = visible ? 1 : 0;
    if (visible) TEXT2(i).SetVisible(false);
  }
}

void CloseEntryForm() {
  EntryState = kEntryWaiting;
  Reader().Unload();
  SetMenuItemVisible("MOREMNU", false);
}

}  // namespace zarn
