// Finding an entry of the selection list from a word of the command line.
#pragma once

#include <zarn/zarn.h>

#include <string>
#include <string_view>

#include "compute/EntryTable.h"
#include "engine/Jurisdiction.h"

namespace zarn {

// The two-letter code of an entry ("FL", "CB"); for an entry that is not in
// the list, its data file name without ".DAT".
std::string EntryCode(const Entry& entry);

// The entry as the library names it: list text, code and kind.
EntryInfo InfoOfEntry(const Entry& entry);

// "calculator", "validator" or "information".
const char* EntryKindName(EntryKind kind);

// The entry whose list text equals the word without regard to case
// ("diners club"), else the entry whose two-letter code does ("fl", "VS",
// "DI" Diners Club, "CB" Carte Blanche). Null when none matches.
const Entry* LookupEntry(std::string_view word);

// The row of the jurisdiction table of that entry.
const Jurisdiction* LookupJurisdiction(std::string_view word);

}  // namespace zarn
