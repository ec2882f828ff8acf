#include "compute/DataFilePath.h"

#include "base/DosFile.h"

namespace zarn {

std::string DataFilePath(const std::string& dataDir, const std::string& fileName) {
  if (dataDir.empty()) return ResolveDosPath(fileName);
  const bool separated = dataDir.back() == '/' || dataDir.back() == '\\';
  return ResolveDosPath(dataDir + (separated ? "" : "/") + fileName);
}

}  // namespace zarn
