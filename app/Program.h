// The whole program on a window-system application: every form and the menu.
#pragma once

namespace winsys {
class Application;
}

namespace zarn {

// Registers the program's forms and the main menu, and resets the global state.
void BuildProgram(winsys::Application& app);

// Builds the program and runs its start-up sequence.
void StartProgram(winsys::Application& app);

}  // namespace zarn
