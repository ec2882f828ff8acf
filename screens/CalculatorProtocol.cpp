#include "screens/CalculatorProtocol.h"

#include "compute/Calculator.h"
#include "compute/EntryOps.h"
#include "engine/CalculatorRegistry.h"
#include "output/EchoResult.h"
#include "screens/EntryForm.h"
#include "screens/ProgramState.h"
#include "screens/ReaderFields.h"
#include "screens/ScreenGlobals.h"
#include "winsys/core/Application.h"

namespace zarn {

void RunCalculator(const std::string& listText, ProgramState& state) {
  std::unique_ptr<Calculator> calculator = MakeCalculator(listText);
  if (calculator) RunCalculator(*calculator, state);
}

void RunCalculator(Calculator& calculator, ProgramState& state) {
  Reader().EnsureLoaded();
  ReaderFields fields;
  if (!calculator.Setup(fields)) {
    CloseEntryForm();
    return;
  }
  // Set-up has shown the form and read its data files: only now does the
  // screen's help file go on the help stack, so that a File Error box of the
  // set-up comes up with the help of the list in force, and a screen that
  // could not open leaves the stack as it was.
  const std::string help = calculator.HelpFile();
  if (!help.empty()) state.help.PushHelp(help);
  EntryState = kEntryWaiting;
  for (;;) {
    while (EntryState != kEntryComplete) {
      winsys::WaitEvents();
      if (EntryState == kEntryLeave) {
        CloseEntryForm();
        return;
      }
      // The form may have been closed behind the calculator's back.
      if (!Reader().Loaded()) {
        EntryState = kEntryWaiting;
        return;
      }
    }
    EntryState = kEntryWaiting;
    if (!calculator.Compute(fields)) {
      // A data file failed: the screen closes as Esc would close it, taking
      // its help file off the stack.
      if (!help.empty()) state.help.PopHelp();
      CloseEntryForm();
      return;
    }
    EchoResult(fields, state.fileOutput, state.printer);
    SelectActiveText(fields);
  }
}

}  // namespace zarn
