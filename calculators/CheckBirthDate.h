// The check and normalisation of the date-of-birth field TEXT2(3).
#pragma once

#include "compute/EntryFields.h"

namespace zarn {

inline constexpr int kDateField = 3;

// What the check found. A date that is not written as mm/dd/yy, mm-dd-yy or
// mmddyy, or whose month is above 12 or day above 31, has the wrong form; a
// date of that form whose day does not exist in its month (a month or day
// of 00, 02/30, 04/31; 29 February counts in any year) names no day.
enum class BirthDateVerdict { Accepted, WrongForm, NoSuchDay };

// Checks the date field; six digits are rewritten to "mm/dd/yy" first. On a
// refusal it sounds the bell and moves the focus to the date field.
BirthDateVerdict CheckBirthDateVerdict(EntryFields& form);

// 1 when the date is accepted, 0 when it is refused (see above).
int CheckBirthDate(EntryFields& form);

}  // namespace zarn
