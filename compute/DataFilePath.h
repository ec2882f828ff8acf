// Where a calculator finds a data file of its directory.
#pragma once

#include <string>

namespace zarn {

// The path to open for a data file of the directory (empty: the process's
// current directory), the file name matched without regard to case as
// ResolveDosPath matches it.
std::string DataFilePath(const std::string& dataDir, const std::string& fileName);

}  // namespace zarn
