#include "app/Program.h"

#include "app/AboutBox.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "app/StartupHooks.h"
#include "display/ControlPanel.h"
#include "output/FileOutputDialog.h"
#include "screens/EntryForm.h"
#include "screens/HelpViewer.h"
#include "screens/SelectionList.h"
#include "winsys/core/Application.h"

namespace zarn {

void BuildProgram(winsys::Application& app) {
  ResetGlobals();
  winsys::Form& main = app.Forms().Add("zarn", DesignMainWindow);
  app.SetMainForm(main);
  BuildMainMenu(app);
  app.Forms().Add("Selist", DesignSelist);
  app.Forms().Add("Reader", DesignReader);
  app.Forms().Add("About", DesignAbout);
  app.Forms().Add("Help", DesignHelp);
  Hooks().showHelp = ShowHelp;
  app.Forms().Add("File", DesignFileOutput);
  Hooks().showFileOutput = ShowFileOutput;
  RegisterControlPanel(app);
}

void StartProgram(winsys::Application& app) {
  BuildProgram(app);
  StartUp();
}

}  // namespace zarn
