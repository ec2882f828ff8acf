// The words of a line of the program's table files: the runs of characters
// between blanks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zarn {

// "FL  FL Florida" gives "FL", "FL", "Florida"; blanks only give none.
std::vector<std::string> BlankWords(std::string_view text);

}  // namespace zarn
