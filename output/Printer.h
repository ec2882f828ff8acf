// The printer echo: where print jobs go, and PrintText, which prints one text
// as one job. The program owns one of these and hands it to the screens that
// print.
#pragma once

#include <string>

namespace zarn {

struct PrinterEcho {
  // The print target: a device or file each job is appended to, or "|command".
  std::string PrinterTarget = "/dev/lp0";

  // Prints the text, CR LF and a form feed as one job. A failure shows the
  // "Printer Error" box; the caller goes on as if the print had succeeded.
  void PrintText(const std::string& text) const;
};

// True while the "&Printer" menu item is checked.
bool PrinterEchoOn();

}  // namespace zarn
