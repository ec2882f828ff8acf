// Disk-file output: every result and information text appended to OutputFile
// while FileOutputOn is nonzero.
#pragma once

#include <string>

namespace zarn {

// Appends the text and CR LF to OutputFile; a failure shows the "File Output
// Error" box and leaves file output on, so the next result tries again.
void AppendToOutputFile(const std::string& text);

}  // namespace zarn
