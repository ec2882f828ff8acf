// The classic run-time error texts shown in every "File Error", "File Output
// Error", "Printer Error" and "Control Panel" message box.
#pragma once

#include <string>

namespace zarn {

// The error text for an errno value. When the error is "no such file" and a
// path is given, a missing directory on the way gives "Path not found" rather
// than "File not found". EOVERFLOW is the "Overflow" of a text that is too long.
std::string ErrorText(int err, const std::string& path = {});

// The error text for a failed print: the parallel-port printer driver reports
// an empty paper tray as ENOSPC, which is "Out of paper" there.
std::string PrinterErrorText(int err);

}  // namespace zarn
