#include "base/ProgramPlaces.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zarn {

ProgramPlaces& Places() {
  static ProgramPlaces places;
  return places;
}

ProgramPlaces ChoosePlaces(bool dataDirGiven, bool writable, const std::string& startDirectory,
                           const char* xdgConfigHome, const char* home) {
  ProgramPlaces places;
  places.startDirectory = startDirectory;
  if (dataDirGiven || writable) return places;
  std::string config;
  if (xdgConfigHome != nullptr && xdgConfigHome[0] == '/') {
    config = xdgConfigHome;
  } else {
    std::string homeDir = home != nullptr ? home : "";
    if (homeDir.empty()) {
      if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr)
        homeDir = user->pw_dir;
    }
    // Without a home the settings stay where they were.
    if (homeDir.empty() || homeDir[0] != '/') return places;
    config = homeDir + "/.config";
  }
  places.dataShared = true;
  places.settingsFallback = places.settingsFile;
  places.settingsFile = config + "/zarn/" + places.settingsFile;
  return places;
}

int CreateParentDirectories(const std::string& file) {
  for (std::size_t slash = file.find('/', 1); slash != std::string::npos; slash = file.find('/', slash + 1)) {
    const std::string dir = file.substr(0, slash);
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return errno;
  }
  return 0;
}

}  // namespace zarn
