// Appending one text to a file as one line: opened for appending (created when
// missing), the text and CR LF written, closed at once; never truncated.
#pragma once

#include <string>

namespace zarn {

// Gives 0, or the errno value of the step that failed.
int AppendTextToFile(const std::string& path, const std::string& text);

}  // namespace zarn
