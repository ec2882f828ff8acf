// File-name patterns of the file list.
//
// '*' stands for any run of characters (none included), '?' for exactly one
// character; all other characters stand for themselves, letters matched
// without regard to case. A pattern ending in ".*" also matches a name that
// has no dot at all, so "*.*" matches every file and "REPORT.*" matches
// REPORT as well as REPORT.TXT, as users of DOS file dialogs expect.
//
// A pattern list holds several patterns separated by ';' ("*.TXT;*.LOG");
// blanks around each pattern are ignored, empty ones are skipped. A name
// matches the list when it matches one of its patterns; a list with no
// pattern at all matches every name.
#pragma once

#include <string_view>

namespace winsys {

// True when the name matches the one pattern.
bool MatchesPattern(std::string_view name, std::string_view pattern);

// True when the name matches one of the ';'-separated patterns.
bool MatchesPatternList(std::string_view name, std::string_view patterns);

// True when the text holds a wildcard character ('*' or '?').
bool HasWildcard(std::string_view text);

}  // namespace winsys
