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
class Application;
}  // namespace winsys

namespace zarn {

// State kept by the dialog's module; it outlives the form's unloading.
// The screen settings in force when the dialog was last loaded, taken before
// the settings file is read (Default and a failed read return to them).
extern ScreenSettingValues SettingsAtLoad;
// The settings and wallpaper right after the settings file was read (Cancel
// returns to them).
extern DisplaySettings SettingsAtOpen;
// -1 once the user changed anything since loading or the last save, else 0.
extern int16_t SettingsChanged;
// -1 while the dialog itself sets its controls (loading, Cancel).
extern int16_t LoadingSettings;
// The boxes that carry the selection mark in the two palettes.
extern int16_t ForeBox;
extern int16_t BackBox;

inline constexpr const char* kControlPanelTitle = "Control Panel";
inline constexpr const char* kSaveQuestion = "Save current settings in CONTROLP.INI file?";
inline constexpr const char* kSaveFailed =
    "Error writing to CONTROLP.INI file. Cannot save current settings.";

// Adds the controls, design values and handlers of frmControlPanel.
void DesignControlPanel(winsys::Form& form);

// Registers the form and attaches the menu command and the start-up step.
void RegisterControlPanel(winsys::Application& app);

winsys::Form& ControlPanel();

// The menu command: shows the dialog modally.
void ShowControlPanel();
// The start-up step: loads the dialog (applying the settings file) and
// closes it again.
void ApplySavedDisplaySettings();
// Closes the dialog through the close check. Gives false when the user
// chose to keep it open.
bool CloseControlPanel();

}  // namespace zarn
