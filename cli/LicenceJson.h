// The opening of the JSON object that the decode, verify and format-check
// outputs give for one licence number.
#pragma once

#include <zarn/zarn.h>

#include <string>
#include <string_view>

namespace zarn {

// Appends AppendJsonHead's members and the number as "license-number"
// (converted unless raw), leaving the object open for the members that
// follow.
void AppendLicenceJsonHead(std::string& out, const EntryInfo& entry, bool ok, std::string_view outcome,
                           std::string_view number, bool raw, long line);

}  // namespace zarn
