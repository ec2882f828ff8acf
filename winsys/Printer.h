// Print jobs: each job goes whole to the printer target, a device or file that
// it is appended to, or "|command" whose standard input receives it.
#pragma once

#include <chrono>
#include <string>

namespace winsys {

// A print job that has not been taken within this time is given up, so that
// the program never hangs on a printer that is off or a command that never
// reads or never ends.
inline constexpr std::chrono::milliseconds kPrintJobDeadline{10000};

// Gives 0, or an errno value when the job could not be printed: ETIMEDOUT
// when the target did not take it within the deadline (a command still
// running then is killed with everything it started), EIO when a command
// ends with a status other than 0.
int PrintJob(const std::string& target, const std::string& bytes,
             std::chrono::milliseconds deadline = kPrintJobDeadline);

// ZARN_PRINTER when set, else "|lp -o raw" when lp is on PATH, else /dev/lp0.
std::string DefaultPrinterTarget();

}  // namespace winsys
