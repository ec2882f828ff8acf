// Where the program works and where a user's own files go. The data
// directory is the working directory while the screens run. An installed
// copy's data directory is not the user's to write in: then the settings
// file is the user's own, in $XDG_CONFIG_HOME/zarn (~/.config/zarn), with
// the data directory's copy read when the user has none, and the File Output
// dialog starts in the directory the program was started from.
#pragma once

#include <string>

namespace zarn {

struct ProgramPlaces {
  std::string startDirectory;  // where the program was started; empty: not known
  bool dataShared = false;     // the data directory is not writable, and not chosen with --data
  std::string settingsFile = "controlp.ini";  // where the Control Panel reads and saves its settings
  std::string settingsFallback;               // read when settingsFile gives no settings; empty: none
};

// The places in force; the start-up sets them, the default keeps everything
// in the data directory.
ProgramPlaces& Places();

// The places for a program whose data directory is the current directory:
// `dataDirGiven` when it was named with --data, `writable` whether the user
// may write in it; xdgConfigHome and home are those of the environment
// (null when unset). A relative XDG_CONFIG_HOME is ignored, as the base
// directory rules say.
ProgramPlaces ChoosePlaces(bool dataDirGiven, bool writable, const std::string& startDirectory,
                           const char* xdgConfigHome, const char* home);

// Creates the missing directories of a file's path, each readable by its
// owner only (they hold a user's own settings). Gives 0 or the errno value.
int CreateParentDirectories(const std::string& file);

}  // namespace zarn
