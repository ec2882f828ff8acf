// How the File Output dialog turns the name typed into its name box into the
// path of the output file, and back.
#pragma once

#include <string>

namespace zarn {

// The name box text as the dialog uses it: blanks at both ends dropped.
std::string TrimName(const std::string& text);

// True when the name holds a directory separator ('/', or '\' as typed on
// DOS).
bool HasSeparator(const std::string& name);

// The output file for a name typed while the directory list shows dirPath:
// a name with a separator is used as typed (relative to the current
// directory when it does not start with one), with '\' written as '/' and
// doubled separators made single; any other name is placed in dirPath, with
// exactly one separator between, also when dirPath is the root "/".
std::string OutputPathFor(const std::string& dirPath, const std::string& name);

// Splits a path at its last separator ('/' or '\'): the directory part keeps
// the separator ("/tmp/a.txt" gives "/tmp/" and "a.txt"). Gives false, and
// leaves both empty, when there is no separator.
bool SplitAtLastSeparator(const std::string& path, std::string& dir, std::string& name);

}  // namespace zarn
