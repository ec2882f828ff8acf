// Print jobs: each job goes whole to the printer target, a device or file that
// it is appended to, or "|command" whose standard input receives it.
#pragma once

#include <string>

namespace winsys {

// Gives 0, or an errno value when the job could not be printed.
int PrintJob(const std::string& target, const std::string& bytes);

// ZARN_PRINTER when set, else "|lp -o raw" when lp is on PATH, else /dev/lp0.
std::string DefaultPrinterTarget();

}  // namespace winsys
