// The path of a data file in a data directory.
#pragma once

#include <string>

namespace zarn {

// `name` inside `dataDir`; the name alone (the current directory) when the
// directory is empty.
inline std::string DataFilePath(const std::string& dataDir, const std::string& name) {
  if (dataDir.empty()) return name;
  return dataDir.back() == '/' ? dataDir + name : dataDir + '/' + name;
}

}  // namespace zarn
