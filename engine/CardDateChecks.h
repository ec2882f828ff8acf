// The checks of the card's dates: the birth date is a real day and not after
// the issue date; the issue date is a real day; the expiry date is a real
// day after the issue date. A date the card does not give cannot be told; a
// date element that names no day is inconsistent.
#pragma once

#include <zarn/scan.h>

#include "engine/ScanCheckList.h"

namespace zarn {

// The checks "birth date", "issue date" and "expiry date", next in `checks`.
void CheckCardDates(const Payload& payload, ScanCheckList& checks);

// Whether a comes before b.
bool DateBefore(const CardDate& a, const CardDate& b);

}  // namespace zarn
