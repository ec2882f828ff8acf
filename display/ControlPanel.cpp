/*
 * Writes each choice straight into the screen settings, so the screen itself is the working copy
 * and saving reads the values back from it. Loading takes one snapshot before the settings file is
 * applied, for Default, and one after it, for Cancel. A wallpaper choice has to follow
 * ApplyScreenValues, because only that choice supplies the fill character. SettingsChanged is
 * raised by the handlers and decides whether closing asks a question, so loading and restoring
 * clear it after their last change.
 */
#include "display/ControlPanel.h"

#include <string>

#include "base/ErrorText.h"
#include "base/HelpStack.h"
#include "base/ProgramPlaces.h"
#include "display/ColorElements.h"
#include "display/DrawWallpaper.h"
#include "display/Palette.h"
#include "display/WallpaperList.h"
#include "winsys/controls/CheckBox.h"
#include "winsys/controls/ComboBox.h"
#include "winsys/controls/CommandButton.h"
#include "winsys/controls/Frame.h"
#include "winsys/controls/Label.h"
#include "winsys/controls/ListBox.h"
#include "winsys/controls/PictureBox.h"
#include "winsys/core/Application.h"
#include "winsys/core/CentreForm.h"

namespace zarn {

namespace {

// Colours of the 16-colour text palette: black on light grey.
constexpr int kDialogFore = 0;
constexpr int kDialogBack = 7;
constexpr int kDialogRows = 17;
constexpr int kDialogColumns = 60;

// Kept as constants because the focus handlers build the frame captions anew each time, with or
// without the mark in front.
const char* const kForeCaption = "&ForeColor";
const char* const kBackCaption = "&BackColor";
const char* const kFocusMark = "* ";

// The selection mark: two lines that frame a 2 by 2 colour box.
const char* const kMarkTop = "\xDA\xBF";     // ┌┐
const char* const kMarkBottom = "\xC0\xD9";  // └┘

winsys::ScreenSettings& Screen() { return winsys::Settings(); }

// These helpers look a control up by name on every call, so no reference is held across an unload.
// The names must match those given in DesignControlPanel.
winsys::ListBox& lstColorElement() { return ControlPanel().Get<winsys::ListBox>("lstColorElement"); }
winsys::Label& lblSample() { return ControlPanel().Get<winsys::Label>("lblSample"); }
winsys::Frame& fraBC() { return ControlPanel().Get<winsys::Frame>("fraBC"); }
winsys::PictureBox& picFColor(int k) { return ControlPanel().Get<winsys::PictureBox>("picFColor", k); }
winsys::PictureBox& picBColor(int k) { return ControlPanel().Get<winsys::PictureBox>("picBColor", k); }
winsys::ComboBox& cboWallpaper() { return ControlPanel().Get<winsys::ComboBox>("cboWallpaper"); }
winsys::CheckBox& chkThreeD() { return ControlPanel().Get<winsys::CheckBox>("chkThreeD"); }
winsys::CheckBox& chkShadow() { return ControlPanel().Get<winsys::CheckBox>("chkShadow"); }

winsys::PictureBox& Box(Palette palette, int k) {
  return palette == Palette::Fore ? picFColor(k) : picBColor(k);
}

// Sets screen settings 0 to 17 from `values`, all but the fill character:
// the wallpaper choice that always follows sets that one, and setting it to
// 0 here first would keep whatever the screen shows now as the desktop.
void ApplyScreenValues(const ScreenSettingValues& values) {
  for (int k = 0; k < kScreenSettingCount; ++k) {
    if (k == kFillCharacterSetting) continue;
    Screen().Set(k, values[static_cast<std::size_t>(k)]);
  }
}

// Clears the box first, so that the two lines start from an empty box however often it is marked.
void Mark(winsys::PictureBox& box) {
  box.Cls();
  box.Print(kMarkTop);
  box.Print(kMarkBottom);
  box.SetTabStop(true);
}

void Unmark(winsys::PictureBox& box) {
  box.Cls();
  box.SetTabStop(false);
}

// The entry of the element list that is selected (the first when none is).
int SelectedElement() {
  const int entry = lstColorElement().ListIndex();
  return ColorElementValid(entry) ? entry : 0;
}

}  // namespace

// Shows the selected element: its colours on the sample, its colour boxes
// marked and made the palettes' only tab stops.
void ControlPanelDialog::ShowElement() {
  // The entry is 0 to 8 here, so a fore setting exists for it. Entry 1 gives fore setting 2 and
  // back setting 1; entry 0 gives fore setting 0 and no back setting.
  const int entry = SelectedElement();
  const int foreSetting = *ElementForeSetting(entry);
  const std::optional<int> backSetting = ElementBackSetting(entry);
  if (!backSetting) {
    fraBC().SetVisible(false);
    // With no back colour of its own, the element is shown on the dialog's background.
    lblSample().SetBackColor(kDialogBack);
  } else {
    fraBC().SetVisible(true);
    lblSample().SetBackColor(Screen().Get(*backSetting));
  }
  const int fore = Screen().Get(foreSetting);
  lblSample().SetForeColor(fore);
  // The old marks go before ForeBox and BackBox are overwritten, as these fields are the only
  // record of which boxes carry them.
  Unmark(picFColor(ForeBox));
  Unmark(picBColor(BackBox));
  ForeBox = static_cast<int16_t>(fore);
  Mark(picFColor(ForeBox));
  // Without a back colour, box 0 of the hidden palette is marked, so BackBox still names a real
  // box for the next Unmark.
  BackBox = static_cast<int16_t>(backSetting ? Screen().Get(*backSetting) : 0);
  Mark(picBColor(BackBox));
}

// Colour k chosen in a palette, by mouse or by an arrow key.
void ControlPanelDialog::ChooseColour(Palette palette, int k) {
  const int entry = SelectedElement();
  const std::optional<int> setting =
      palette == Palette::Fore ? ElementForeSetting(entry) : ElementBackSetting(entry);
  // Leaves everything as it was, SettingsChanged included, when the element has no such colour or
  // k is outside 0 to 15.
  if (!setting || !PaletteBoxValid(k)) return;
  Screen().Set(*setting, k);
  if (palette == Palette::Fore) {
    lblSample().SetForeColor(k);
  } else {
    lblSample().SetBackColor(k);
  }
  int16_t& marked = palette == Palette::Fore ? ForeBox : BackBox;
  // Unmark comes first because k may be the box marked already; in the other order its new mark
  // and tab stop would be lost.
  Unmark(Box(palette, marked));
  Mark(Box(palette, k));
  marked = static_cast<int16_t>(k);
  SettingsChanged = -1;
}

// Moves the choice and the focus together, so an arrow key changes the colour at once: Right in
// box 15 chooses colour 0. Other keys are left in `key` untouched.
void ControlPanelDialog::PaletteKeyDown(Palette palette, int box, int& key) {
  const std::optional<int> next = PaletteBoxAfterKey(box, key);
  if (!next) return;
  key = 0;
  ChooseColour(palette, *next);
  // Follows ChooseColour, which has by now made the new box a tab stop and the old one not.
  Box(palette, *next).SetFocus();
}

// An index outside the list, such as -1 for no selection, changes nothing. A picture entry needs
// no fill character here, because DrawWallpaper sets it to 0 itself.
void ControlPanelDialog::ApplyWallpaper(int index) {
  if (!WallpaperIndexValid(index)) return;
  const WallpaperEntry& entry = kWallpaperList[static_cast<std::size_t>(index)];
  if (entry.picture != 0) {
    DrawWallpaper(entry.picture);
    // Skipped while the form is still loading or has been hidden by RestoreSettingsAtOpen.
    if (LoadingSettings == 0) cboWallpaper().SetFocus();
  } else {
    Screen().Set(kFillCharacterSetting, entry.fillCharacter);
  }
}

// Raises SettingsChanged even when the program made the choice, so loading and restoring must
// clear it after ChooseWallpaper.
void ControlPanelDialog::WallpaperClick() {
  ApplyWallpaper(cboWallpaper().ListIndex());
  SettingsChanged = -1;
}

// Selects wallpaper entry `index` and applies it, also when it is the entry
// selected already.
void ControlPanelDialog::ChooseWallpaper(int index) {
  // The entry must be applied even when it is unchanged, since ApplyScreenValues leaves the fill
  // character alone. A different index relies on the combo box's OnClick to reach WallpaperClick.
  if (cboWallpaper().ListIndex() == index) {
    WallpaperClick();
  } else {
    cboWallpaper().SetListIndex(index);
  }
}

// The OK steps without the closing: gives true when the file was written.
bool ControlPanelDialog::SaveSettings() {
  // The list index is saved beside the screen values because a drawn picture leaves only fill
  // character 0, which does not tell which picture it was.
  const DisplaySettings settings{Screen().Values(), static_cast<int16_t>(cboWallpaper().ListIndex())};
  const std::string& name = Places().settingsFile;
  // The folder must exist before the file can be written; an error here skips the write and is the
  // one reported.
  int err = CreateParentDirectories(name);
  if (err == 0) err = SaveSettingsFile(name, settings);
  if (err == 0) {
    SettingsChanged = 0;
    return true;
  }
  // SettingsChanged keeps its value on this path, so pending changes still count as unsaved when
  // the dialog is closed.
  winsys::MsgBox(std::string(kSaveFailed) + "\n" + ErrorText(err, name), winsys::MsgButtons::Ok,
                 kControlPanelTitle);
  return false;
}

// The Cancel steps without the closing.
void ControlPanelDialog::RestoreSettingsAtOpen() {
  // Set before the wallpaper is chosen, to keep ApplyWallpaper from giving the focus to a control
  // of the hidden form.
  LoadingSettings = -1;
  ControlPanel().Hide();
  ApplyScreenValues(SettingsAtOpen.screen);
  ChooseWallpaper(SettingsAtOpen.wallpaper);
  // Must come after ChooseWallpaper, which has just raised it.
  SettingsChanged = 0;
  LoadingSettings = 0;
}

// Writes the file even when nothing changed. If the write fails with changes pending, the close
// check asks about them.
void ControlPanelDialog::OkClick() {
  SaveSettings();
  CloseControlPanel();
}

// Restoring clears SettingsChanged, so the close that follows asks no question.
void ControlPanelDialog::CancelClick() {
  RestoreSettingsAtOpen();
  CloseControlPanel();
}

// Returns to the values from before the settings file was applied and leaves the file alone. The
// dialog stays open, and Cancel can still go back to SettingsAtOpen.
void ControlPanelDialog::DefaultClick() {
  SettingsChanged = -1;
  ApplyScreenValues(SettingsAtLoad);
  // The check boxes and the sample are filled by reading the screen, so the values have to be
  // applied first.
  chkThreeD().SetValue(Screen().On(kThreeDSetting) ? 1 : 0);
  chkShadow().SetValue(Screen().On(kShadowSetting) ? 1 : 0);
  ChooseWallpaper(kDefaultWallpaper);
  ShowElement();
  SettingsChanged = -1;
}

// Applies the settings file; false when it could not be read or applied.
bool ControlPanelDialog::ApplySettingsFile() {
  // The user's own settings, else those beside the data files.
  std::optional<DisplaySettings> read = ReadSettingsFile(Places().settingsFile);
  // The fallback is tried both when the first file is missing and when its contents are refused.
  if (!read && !Places().settingsFallback.empty()) read = ReadSettingsFile(Places().settingsFallback);
  if (!read) return false;
  try {
    ApplyScreenValues(read->screen);
    // The reader refused every fill character the window system refuses;
    // the wallpaper choice below sets the one in force.
    ChooseWallpaper(read->wallpaper);
  } catch (const winsys::SettingError&) {
    // Some settings may have been applied by now; the caller puts all of them back.
    return false;
  }
  return WallpaperIndexValid(cboWallpaper().ListIndex());
}

void ControlPanelDialog::ControlPanelLoad() {
  winsys::Form& form = ControlPanel();
  help_.PushHelp("CONTROLP.HLP");
  LoadingSettings = -1;
  // Has to be taken before ApplySettingsFile changes the screen.
  SettingsAtLoad = Screen().Values();
  winsys::ComboBox& cbo = cboWallpaper();
  cbo.Clear();
  // The list is filled first because applying the settings selects one of its entries.
  for (const WallpaperEntry& entry : kWallpaperList) cbo.AddItem(std::string(entry.text));
  if (!ApplySettingsFile()) {
    ApplyScreenValues(SettingsAtLoad);
    ChooseWallpaper(kDefaultWallpaper);
  }
  // Read back from the screen, so it also holds the fill character that the wallpaper choice has
  // set.
  SettingsAtOpen = DisplaySettings{Screen().Values(), static_cast<int16_t>(cbo.ListIndex())};
  chkThreeD().SetValue(Screen().On(kThreeDSetting) ? 1 : 0);
  chkShadow().SetValue(Screen().On(kShadowSetting) ? 1 : 0);
  winsys::ListBox& list = lstColorElement();
  list.Clear();
  // Added in the order of ElementMap, so that a list index is also the element's entry number.
  for (const std::string_view name : kColorElementNames) list.AddItem(std::string(name));
  list.SetListIndex(0);
  ShowElement();
  winsys::CentreForm(form, form.ClientHeight(), form.ClientWidth(), 2, 1);
  // Cleared at the end, as choosing the wallpaper above raised it.
  SettingsChanged = 0;
  LoadingSettings = 0;
}

// Balances the PushHelp made at loading.
void ControlPanelDialog::ControlPanelUnload() { help_.PopHelp(); }

template <class T>
T& Place(winsys::Form& form, const char* name, int top, int left, int height, int width, int index = -1) {
  T& c = form.Add<T>(name, index);
  c.Move(top, left, height, width);
  c.SetForeColor(kDialogFore);
  c.SetBackColor(kDialogBack);
  return c;
}

// Builds the boxes of one palette, where the index k is also the colour. Box 10 stands at top 2,
// left 4 in its frame. The handlers keep k by value but the frame by reference, so the frame must
// exist as long as they do.
void ControlPanelDialog::AddPalette(winsys::Form& form, winsys::Frame& frame, const char* name,
                                    Palette palette, const char* caption) {
  for (int k = 0; k < kPaletteBoxCount; ++k) {
    auto& box = form.Add<winsys::PictureBox>(name, k);
    box.SetContainer(&frame);
    box.Move(PaletteBoxTop(k), PaletteBoxLeft(k), 2, 2);
    box.SetBackColor(k);
    box.SetForeColor(PaletteMarkColour(k));
    // No box is a tab stop until Mark makes it one.
    box.SetTabStop(false);
    box.OnClick = [this, palette, k] { ChooseColour(palette, k); };
    box.OnKeyDown = [this, palette, k](int& key, bool) { PaletteKeyDown(palette, k, key); };
    box.OnGotFocus = [&frame, caption] { frame.SetCaption(std::string(kFocusMark) + caption); };
    box.OnLostFocus = [&frame, caption] { frame.SetCaption(caption); };
  }
}

winsys::Form& ControlPanel() { return winsys::Forms().Get("frmControlPanel"); }

void ControlPanelDialog::DesignControlPanel(winsys::Form& form) {
  form.SetCaption(kControlPanelTitle);
  form.SetBorder(winsys::BorderStyle::Single);
  form.SetForeColor(kDialogFore);
  form.SetBackColor(kDialogBack);
  form.Move(2, 9);
  form.SetClientSize(kDialogRows, kDialogColumns);

  Place<winsys::Label>(form, "lblColorElement", 1, 2, 1, 20).SetCaption("Screen &Element:");
  auto& list = Place<winsys::ListBox>(form, "lstColorElement", 2, 1, 8, 23);
  list.SetBackColor(15);
  list.OnClick = [this] { ShowElement(); };
  auto& sample = Place<winsys::Label>(form, "lblSample", 10, 1, 3, 23);
  sample.SetCaption("Sample");
  sample.SetAlignment(winsys::Alignment::Center);
  sample.SetUseMnemonic(false);

  // The boxes fill 4 rows and 16 columns, which leaves 2 of each for the frame.
  auto& fraFC = Place<winsys::Frame>(form, "fraFC", 1, 26, 6, 18);
  fraFC.SetCaption(kForeCaption);
  AddPalette(form, fraFC, "picFColor", Palette::Fore, kForeCaption);
  auto& fraBC = Place<winsys::Frame>(form, "fraBC", 7, 26, 6, 18);
  fraBC.SetCaption(kBackCaption);
  AddPalette(form, fraBC, "picBColor", Palette::Back, kBackCaption);

  auto& threeD = Place<winsys::CheckBox>(form, "chkThreeD", 13, 1, 1, 21);
  threeD.SetCaption("&Three Dimensional");
  threeD.OnClick = [this] {
    // The check box gives 1 or 0, while the setting is stored as -1 or 0.
    Screen().Set(kThreeDSetting, chkThreeD().Value() != 0 ? kSettingOn : kSettingOff);
    SettingsChanged = -1;
  };
  auto& shadow = Place<winsys::CheckBox>(form, "chkShadow", 14, 1, 1, 17);
  shadow.SetCaption("Window &Shadow");
  shadow.OnClick = [this] {
    Screen().Set(kShadowSetting, chkShadow().Value() != 0 ? kSettingOn : kSettingOff);
    SettingsChanged = -1;
  };

  Place<winsys::Label>(form, "lblWallpaper", 13, 26, 1, 11).SetCaption("&Wallpaper:");
  // Added without Place, so the dialog colours are not set on it.
  auto& cbo = form.Add<winsys::ComboBox>("cboWallpaper");
  cbo.Move(13, 37, 1, 18);
  cbo.SetDropRows(kWallpaperCount);
  cbo.OnClick = [this] { WallpaperClick(); };

  auto& ok = Place<winsys::CommandButton>(form, "cmdOK", 1, 46, 3, 11);
  ok.SetCaption("OK");
  ok.SetDefault(true);
  ok.OnClick = [this] { OkClick(); };
  auto& cancel = Place<winsys::CommandButton>(form, "cmdCancel", 4, 46, 3, 11);
  cancel.SetCaption("Cancel");
  cancel.SetCancel(true);
  cancel.OnClick = [this] { CancelClick(); };
  auto& byDefault = Place<winsys::CommandButton>(form, "cmdDefault", 7, 46, 3, 11);
  byDefault.SetCaption("&Default");
  byDefault.OnClick = [this] { DefaultClick(); };

  form.SetControlBox(true);
  form.OnClose = [this] { CloseControlPanel(); };
  form.OnLoad = [this] { ControlPanelLoad(); };
  form.OnUnload = [this] { ControlPanelUnload(); };
}

// Only registers the design step, under the name that ControlPanel() looks up.
ControlPanelDialog::ControlPanelDialog(winsys::Application& app, HelpStack& help) : help_(help) {
  app.Forms().Add("frmControlPanel", [this](winsys::Form& form) { DesignControlPanel(form); });
}

void ControlPanelDialog::ShowControlPanel() { ControlPanel().ShowModal(); }

// Loading ends with SettingsChanged at 0, so this close asks nothing and the applied settings stay
// on the screen.
void ControlPanelDialog::ApplySavedDisplaySettings() {
  ControlPanel().Load();
  CloseControlPanel();
}

// A form that is not loaded counts as closed. Yes leaves the loop only after a successful write,
// No puts the opening settings back, and any other answer keeps the form loaded with its changes.
bool ControlPanelDialog::CloseControlPanel() {
  winsys::Form& form = ControlPanel();
  if (!form.Loaded()) return true;
  while (SettingsChanged != 0) {
    const winsys::MsgResult answer =
        winsys::MsgBox(kSaveQuestion, winsys::MsgButtons::YesNoCancel, kControlPanelTitle);
    if (answer == winsys::MsgResult::Yes) {
      // A failed write has shown its message; the question comes again.
      if (SaveSettings()) break;
    } else if (answer == winsys::MsgResult::No) {
      RestoreSettingsAtOpen();
      break;
    } else {
      return false;
    }
  }
  form.Unload();
  return true;
}

}  // namespace zarn
