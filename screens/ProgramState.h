// The state that the screens share for as long as the program runs: the help
// file stack, the disk-file output and the printer echo. The program owns one
// and passes it to every screen it builds; tests build their own.
#pragma once

#include "base/HelpStack.h"
#include "output/OutputFile.h"
#include "output/Printer.h"

namespace zarn {

struct ProgramState {
  HelpStack help;
  DiskFileOutput fileOutput;
  PrinterEcho printer;
};

}  // namespace zarn
