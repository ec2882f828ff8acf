#include "output/EchoResult.h"

#include "engine/Report.h"
#include "output/OutputFile.h"
#include "output/Printer.h"

namespace zarn {

void EchoResult(const EntryFields& fields, const DiskFileOutput& fileOutput, const PrinterEcho& printer) {
  if (fileOutput.FileOutputOn != 0) fileOutput.AppendToOutputFile(BuildReport(fields));
  if (PrinterEchoOn()) printer.PrintText(BuildReport(fields));
}

}  // namespace zarn
