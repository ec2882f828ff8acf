// The check "jurisdiction": the jurisdiction that the issuer's IIN names
// against the one the card gives for the holder's address (DAJ).
#pragma once

#include <zarn/scan.h>

#include <string_view>

namespace zarn {

// `code` is the IIN's entry code ("NF"), `sourcesCode` the code the card
// design uses for it where it differs ("NL"), `name` its list text; all
// empty when the IIN is in no row, and `unknown` then says so.
void CheckJurisdiction(const Payload& payload, std::string_view code, std::string_view sourcesCode,
                       std::string_view name, std::string_view unknown, ScanCheck& check);

}  // namespace zarn
