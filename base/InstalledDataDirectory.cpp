#include "base/InstalledDataDirectory.h"

#include <dlfcn.h>
#include <limits.h>
#include <link.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace zarn {
namespace {

std::string RealPath(const char* path) {
  char resolved[PATH_MAX];
  return ::realpath(path, resolved) != nullptr ? std::string(resolved) : std::string();
}

bool IsDirectory(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::string ProgramFile() {
  char exe[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
  return n > 0 ? std::string(exe, static_cast<std::size_t>(n)) : std::string();
}

std::string DataDirectoryBeside(const void* address, const std::string& fromLibrary,
                                const std::string& fromProgram) {
  Dl_info info{};
  link_map* map = nullptr;
  if (::dladdr1(address, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) == 0 || map == nullptr) {
    return {};
  }
  // The program's own entry in the list of loaded objects has no name; its
  // file is then the one the kernel started.
  const bool inProgram = map->l_name == nullptr || map->l_name[0] == '\0';
  const std::string file = inProgram ? ProgramFile() : RealPath(map->l_name);
  if (file.empty()) return {};
  const std::filesystem::path dir = std::filesystem::path(file).parent_path();
  const std::string beside = (dir / (inProgram ? fromProgram : fromLibrary)).lexically_normal().string();
  if (!IsDirectory(beside)) return {};
  // No trailing slash: "PREFIX/share/zarn", as the configured name is written.
  return beside.size() > 1 && beside.back() == '/' ? beside.substr(0, beside.size() - 1) : beside;
}

}  // namespace zarn
