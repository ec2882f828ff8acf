// Finding an entry of the selection list from a word of the command line.
#pragma once

#include <zarn/zarn.h>

#include <string>
#include <string_view>

#include "compute/EntryTable.h"

namespace zarn {

// The two-letter code of an entry: its data file name without ".DAT" ("FL").
std::string EntryCode(const Entry& entry);

// The entry as the library names it: list text, code and kind.
EntryInfo InfoOfEntry(const Entry& entry);

// "calculator", "validator" or "information".
const char* EntryKindName(EntryKind kind);

// The entry whose list text equals the word without regard to case
// ("diners club"), else the entry whose two-letter code does ("fl", "VS").
// Where two entries share a code (Carte Blanche and Diners Club share DI) the
// code names the one whose list text begins with it. Null when none matches.
const Entry* LookupEntry(std::string_view word);

}  // namespace zarn
