#include "screens/CalculatorProtocol.h"

#include "compute/Calculator.h"
#include "compute/EntryOps.h"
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
    EchoResult(fields, state.fileOutput, state.printer);
    SelectActiveText(fields);
  }
}

}  // namespace zarn
