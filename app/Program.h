// The whole program on a window-system application: every form, the menu and
// the state the screens share. The program object owns that state and the
// Control Panel; it must outlive the application's forms.
#pragma once

#include <memory>

#include "display/ControlPanel.h"
#include "screens/ProgramState.h"
#include "screens/ScanScreen.h"

namespace winsys {
class Application;
}

namespace zarn {

class Program {
 public:
  // Registers the program's forms and the main menu on `app`, with a fresh
  // state and the screen globals back at their start values.
  explicit Program(winsys::Application& app);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // The main window's start-up sequence.
  void StartUp();

  ProgramState& State() { return state_; }
  ControlPanelDialog& Panel() { return panel_; }
  ScanScreen& Scan() { return scan_; }

 private:
  winsys::Application& app_;
  ProgramState state_;
  ControlPanelDialog panel_;
  ScanScreen scan_;
};

// Builds the program and runs its start-up sequence.
std::unique_ptr<Program> StartProgram(winsys::Application& app);

}  // namespace zarn
