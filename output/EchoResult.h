// Echo of every result to the disk file and the printer, and RapidPrint.
#pragma once

namespace zarn {

// Sends the report block of the entry form to the disk file when file output
// is on and to the printer when the printer echo is on.
void EchoResult();

// Prints what is on the entry form now: the information text (or its
// selected part) when it has the entry form's focus, else the report block,
// also while another window is in front. Always prints, never writes to the
// disk file.
void RapidPrint();

}  // namespace zarn
