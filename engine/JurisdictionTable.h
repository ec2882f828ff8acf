// The jurisdiction table: one row for each entry of the selection list, in
// list order, saying what the screens, the command line, the batch and the
// library do with the entry.
#pragma once

#include <span>
#include <string_view>

#include "engine/Jurisdiction.h"

namespace zarn {

// The 68 rows, in the order of the selection list.
std::span<const Jurisdiction> Jurisdictions();

// The row of an entry of the list (or of a copy of one); null for an entry
// that is not in the list.
const Jurisdiction* FindJurisdiction(const Entry& entry);

// The row whose code equals the word without regard to case ("fl", "CB");
// null when none does.
const Jurisdiction* FindJurisdictionByCode(std::string_view word);

// The layout of an entry's numbers; empty for an entry that computes none.
std::span<const LayoutPart> LicenceLayout(const Entry& entry);

}  // namespace zarn
