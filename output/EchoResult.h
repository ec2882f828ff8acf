// Echo of every result to the disk file and the printer.
#pragma once

namespace zarn {

class EntryFields;
struct DiskFileOutput;
struct PrinterEcho;

// Sends the report block of the entry form to the disk file when file output
// is on and to the printer when the printer echo is on.
void EchoResult(const EntryFields& fields, const DiskFileOutput& fileOutput, const PrinterEcho& printer);

}  // namespace zarn
