// The opening of the JSON object that the decode, verify and format-check
// outputs give for one licence number.
#pragma once

#include <string>
#include <string_view>

namespace zarn {

// Appends `{`, the line (a batch row's, when above 0), the entry and the
// number (converted unless raw), leaving the object open for the members
// that follow.
void AppendLicenceJsonHead(std::string& out, std::string_view entry, std::string_view number, bool raw,
                           long line);

}  // namespace zarn
