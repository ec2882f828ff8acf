// RapidPrint (Ctrl+P): prints what the entry form shows now.
#pragma once

namespace zarn {

struct PrinterEcho;

// Prints what is on the entry form now: the information text (or its
// selected part) when it has the entry form's focus, else the report block,
// also while another window is in front. Always prints, never writes to the
// disk file.
void RapidPrint(const PrinterEcho& printer);

}  // namespace zarn
