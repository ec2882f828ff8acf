// Files of the program's current directory, named as a DOS program names them:
// the name is matched without regard to letter case, and both / and \ separate
// directories in a name the user types.
#pragma once

#include <cstddef>
#include <string>

namespace zarn {

// The path to open for a name: the name itself when it exists as written,
// else the entry of its directory whose name equals it without regard to case,
// else the name as written (so that opening it reports the missing file).
// Backslashes become slashes; trailing blanks are dropped.
std::string ResolveDosPath(const std::string& name);

// Reads the whole file. Gives 0 and the bytes in `out`, or an errno value
// (EOVERFLOW when the file is longer than maxBytes, EISDIR for a directory).
int ReadWholeFile(const std::string& name, std::string& out, std::size_t maxBytes);

}  // namespace zarn
