// The main window zarn: the screen's frame with the program title and the
// menu MainMnu, and the start-up sequence that brings up the other windows.
#pragma once

namespace winsys {
class Application;
class Form;
}  // namespace winsys

namespace zarn {

struct ProgramState;
class ControlPanelDialog;
class ScanScreen;

void DesignMainWindow(winsys::Form& form);

// Adds MainMnu with its nine items and their commands to the menu bar.
void BuildMainMenu(winsys::Application& app, ProgramState& state, ControlPanelDialog& panel,
                   ScanScreen& scan);

// The main window's start-up: shows it, applies the saved display settings,
// prepares the selection list and shows the About box as a start-up notice.
void RunStartUp(ProgramState& state, ControlPanelDialog& panel);

}  // namespace zarn
