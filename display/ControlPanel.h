// The Control Panel, form frmControlPanel: the colours of the screen
// elements, the desktop wallpaper, the three-dimensional look and the window
// shadow, each applied to the whole screen at once, and the settings file
// "controlp.ini" that keeps them between runs.
//
// Loading the form reads the settings file and applies it; the start-up
// sequence loads it and at once closes it again, so the saved look is in
// force from the start. The menu's "Display &Options" shows it modally.
// Whatever closes it goes through the close check: with unsaved changes the
// user is asked whether to save them.
#pragma once

#include <cstdint>

#include "display/ScreenSettingRules.h"
#include "display/SettingsFile.h"

namespace winsys {
class Form;
class Frame;
class Application;
}  // namespace winsys

namespace zarn {

class HelpStack;

inline constexpr const char* kControlPanelTitle = "Control Panel";
inline constexpr const char* kSaveQuestion = "Save current settings in CONTROLP.INI file?";
inline constexpr const char* kSaveFailed =
    "Error writing to CONTROLP.INI file. Cannot save current settings.";

winsys::Form& ControlPanel();

// The two palettes of colour boxes: fore colours and back colours.
enum class Palette { Fore, Back };

// The dialog's own state, which outlives the form's unloading, and its
// handlers. The program owns one; it registers the form when it is made and
// must outlive the window system's forms.
class ControlPanelDialog {
 public:
  // Registers frmControlPanel; the dialog opens its help context on `help`.
  ControlPanelDialog(winsys::Application& app, HelpStack& help);
  ControlPanelDialog(const ControlPanelDialog&) = delete;
  ControlPanelDialog& operator=(const ControlPanelDialog&) = delete;

  // The menu command: shows the dialog modally.
  void ShowControlPanel();
  // The start-up step: loads the dialog (applying the settings file) and
  // closes it again.
  void ApplySavedDisplaySettings();
  // Closes the dialog through the close check. Gives false when the user
  // chose to keep it open.
  bool CloseControlPanel();

  // The screen settings in force when the dialog was last loaded, taken
  // before the settings file is read (Default and a failed read return to
  // them).
  ScreenSettingValues SettingsAtLoad = kBuiltInScreenSettings;
  // The settings and wallpaper right after the settings file was read
  // (Cancel returns to them).
  DisplaySettings SettingsAtOpen;
  // -1 once the user changed anything since loading or the last save, else 0.
  int16_t SettingsChanged = 0;
  // -1 while the dialog itself sets its controls (loading, Cancel).
  int16_t LoadingSettings = 0;
  // The boxes that carry the selection mark in the two palettes.
  int16_t ForeBox = 0;
  int16_t BackBox = 0;

 private:
  // Adds the controls, design values and handlers of frmControlPanel.
  void DesignControlPanel(winsys::Form& form);
  void AddPalette(winsys::Form& form, winsys::Frame& frame, const char* name, Palette palette,
                  const char* caption);
  void ControlPanelLoad();
  void ControlPanelUnload();
  void ShowElement();
  void ChooseColour(Palette palette, int k);
  void PaletteKeyDown(Palette palette, int box, int& key);
  void ApplyWallpaper(int index);
  void WallpaperClick();
  void ChooseWallpaper(int index);
  bool SaveSettings();
  void RestoreSettingsAtOpen();
  void OkClick();
  void CancelClick();
  void DefaultClick();
  bool ApplySettingsFile();

  HelpStack& help_;
};

}  // namespace zarn
