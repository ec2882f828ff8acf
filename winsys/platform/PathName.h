// Directory paths as the file, directory and drive lists keep them:
// absolute, '/' between the parts, never a doubled separator, no "." or ".."
// parts, and no separator at the end except for the root "/" itself. Text
// the user typed may use '\' as a separator as well.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace winsys {

// The path in the kept form; a relative path is taken from base (itself an
// absolute path). Trailing blanks are dropped; ".." at the root stays at the
// root; an empty path gives base.
std::string NormalizePath(std::string_view path, std::string_view base);

// dir and name with exactly one separator between them (dir "/" gives "/name").
std::string JoinPath(std::string_view dir, std::string_view name);

// The parts below the root of a kept path: "/home/ann" gives {"home", "ann"}.
std::vector<std::string> PathParts(std::string_view path);

// The process's current directory in the kept form ("/" when it cannot be told).
std::string CurrentDirectory();

// True when the path names a directory (following symbolic links).
bool IsDirectory(const std::string& path);

}  // namespace winsys
