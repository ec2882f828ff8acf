// The check and normalisation of the date-of-birth field TEXT2(3).
#pragma once

#include "compute/EntryFields.h"

namespace zarn {

inline constexpr int kDateField = 3;

// 1 when the date is accepted, 0 when it is rejected (after the bell and the
// focus on the date field). Six digits are rewritten to "mm/dd/yy" first.
int CheckBirthDate(EntryFields& form);

}  // namespace zarn
