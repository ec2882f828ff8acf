// Appending one text to a file as one line: opened for appending (created when
// missing), the text and CR LF written, closed at once; never truncated. A
// plain file that cannot take the whole line is left as long as it was.
#pragma once

#include <string>

namespace zarn {

// Gives 0, or the errno value of the step that failed.
int AppendTextToFile(const std::string& path, const std::string& text);

}  // namespace zarn
