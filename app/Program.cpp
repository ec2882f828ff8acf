#include "app/Program.h"

#include "app/AboutBox.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "output/FileOutputDialog.h"
#include "screens/EntryForm.h"
#include "screens/HelpViewer.h"
#include "screens/ScreenGlobals.h"
#include "screens/SelectionList.h"
#include "winsys/core/Application.h"

namespace zarn {

namespace {

// The forms register before the Control Panel, as they always have, so that
// the order of the application's form table stays the same.
winsys::Application& RegisterForms(winsys::Application& app, ProgramState& state) {
  // Runs before any form is registered, so a second Program starts from the same values.
  ResetScreenGlobals();
  ProgramTitle = BuildProgramTitle();
  winsys::Form& main = app.Forms().Add("zarn", DesignMainWindow);
  app.SetMainForm(main);
  app.Forms().Add("Selist", [&state](winsys::Form& form) { DesignSelist(form, state); });
  app.Forms().Add("Reader", [&state](winsys::Form& form) { DesignReader(form, state); });
  app.Forms().Add("About", DesignAbout);
  app.Forms().Add("Help", DesignHelp);
  app.Forms().Add("File",
                  [&state](winsys::Form& form) { DesignFileOutput(form, state.fileOutput, state.help); });
  return app;
}

}  // namespace

Program::Program(winsys::Application& app)
    : app_(RegisterForms(app, state_)), panel_(app_, state_.help), scan_(app_, state_) {
  BuildMainMenu(app_, state_, panel_, scan_);
}

void Program::StartUp() { RunStartUp(state_, panel_); }

// main makes these two calls itself, to set the printer target in between.
std::unique_ptr<Program> StartProgram(winsys::Application& app) {
  auto program = std::make_unique<Program>(app);
  program->StartUp();
  return program;
}

}  // namespace zarn
