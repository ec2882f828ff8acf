// Print jobs. A printer target is either a device or file that each job is
// appended to (a parallel port such as /dev/lp0, or a plain file), or
// "|command": a shell command that gets the job on its standard input (for
// instance "|lp -o raw"). Every call is one job: the device or the command
// is released when it returns.
#pragma once

#include <string>

namespace zarn {

// How long a printer may take no data (or, for a command, take to finish
// after the last byte) before the job fails with ETIMEDOUT.
inline constexpr int kPrinterTimeoutMs = 10000;

// Sends bytes as one print job to target. Gives 0, or an errno value:
// - a file or device: what opening, writing or closing it gave (ENOENT,
//   EACCES, ENOSPC, ...), ETIMEDOUT when a device takes no data in time. A
//   missing target is created only as a plain file outside /dev (a missing
//   device stays missing: ENOENT); a plain file that cannot take the whole
//   job is cut back to its length before it;
// - "|command", run by /bin/sh with the job on its standard input and its
//   output discarded: EIO when it ends with a non-zero status or by a signal,
//   ETIMEDOUT when it neither takes the data nor ends in time (it is then
//   killed), EPIPE when it ends successfully without reading the whole job,
//   EINVAL for an empty command.
int PrintJob(const std::string& target, const std::string& bytes, int timeoutMs = kPrinterTimeoutMs);

// The printer target when none is given: the ZARN_PRINTER environment
// variable when it is set and not empty, else "|lp -o raw" when an lp
// program is found on PATH, else "/dev/lp0".
std::string DefaultPrinterTarget();

}  // namespace zarn
