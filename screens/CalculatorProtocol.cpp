#include "screens/CalculatorProtocol.h"

#include "app/Globals.h"
#include "base/HelpStack.h"
#include "compute/Calculator.h"
#include "compute/EntryOps.h"
#include "engine/CalculatorRegistry.h"
#include "output/EchoResult.h"
#include "screens/EntryForm.h"
#include "screens/ReaderFields.h"
#include "winsys/core/Application.h"

namespace zarn {

void RunCalculator(const std::string& listText) {
  std::unique_ptr<Calculator> calculator = MakeCalculator(listText);
  if (calculator) RunCalculator(*calculator);
}

void RunCalculator(Calculator& calculator) {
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
  if (const std::string help = calculator.HelpFile(); !help.empty()) PushHelp(help);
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
      CloseEntryForm();
      return;
    }
    EchoResult();
    SelectActiveText(fields);
  }
}

}  // namespace zarn
