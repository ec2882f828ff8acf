// Reading the entries of one directory for the file and directory lists.
//
// Only plain files (for Files) or directories (for Directories) are given,
// symbolic links counted as what they point to; "." and ".." are never
// given. Names beginning with a dot are hidden files on this system and are
// left out unless showHidden is set. A directory that cannot be read gives
// what could be read before the failure (often nothing); it never throws.
// The names come sorted without regard to case, equal ones by their bytes.
#pragma once

#include <string>
#include <vector>

namespace winsys {

enum class EntryType { Files, Directories };

std::vector<std::string> ListDirectory(const std::string& dir, EntryType type, bool showHidden);

// The order of the lists: without regard to case first, then by bytes.
bool NameBefore(const std::string& a, const std::string& b);

}  // namespace winsys
