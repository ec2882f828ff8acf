#include "output/OutputPath.h"

#include "winsys/platform/PathName.h"

namespace zarn {

std::string TrimName(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

bool HasSeparator(const std::string& name) { return name.find_first_of("/\\") != std::string::npos; }

std::string OutputPathFor(const std::string& dirPath, const std::string& name) {
  if (!HasSeparator(name)) return winsys::JoinPath(dirPath, name);
  std::string out;
  for (char c : name) {
    if (c == '\\') c = '/';
    if (c == '/' && !out.empty() && out.back() == '/') continue;
    out += c;
  }
  return out;
}

bool SplitAtLastSeparator(const std::string& path, std::string& dir, std::string& name) {
  const std::size_t i = path.find_last_of("/\\");
  if (i == std::string::npos) {
    dir.clear();
    name.clear();
    return false;
  }
  dir = path.substr(0, i + 1);
  name = path.substr(i + 1);
  return true;
}

}  // namespace zarn
