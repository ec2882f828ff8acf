// The program's own files, which the File Output dialog does not let
// results be appended to: the information texts and tables (*.DAT) and the
// help texts (*.HLP) of the data directory, and the settings file.
#pragma once

#include <string>

namespace zarn {

// Whether `path` (absolute, or relative to the current directory) names,
// directly or through a symbolic link, a .DAT or .HLP file of `dataDir`
// (names matched without regard to case), or the settings file.
bool IsOwnFile(const std::string& path, const std::string& dataDir, const std::string& settingsFile);

}  // namespace zarn
