// The program title that the main window and the About box show.
#pragma once

#include <string>

namespace zarn {

extern std::string ProgramTitle;

// The program title: "ZARN", the code 254 square, the subtitle.
std::string BuildProgramTitle();

}  // namespace zarn
