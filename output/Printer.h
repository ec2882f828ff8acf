// The printer echo: where print jobs go, and PrintText, which prints one text
// as one job.
#pragma once

#include <string>

namespace zarn {

// The print target: a device or file each job is appended to, or "|command".
extern std::string PrinterTarget;

// Prints the text, CR LF and a form feed as one job. A failure shows the
// "Printer Error" box; the caller goes on as if the print had succeeded.
void PrintText(const std::string& text);

// True while the "&Printer" menu item is checked.
bool PrinterEchoOn();

}  // namespace zarn
