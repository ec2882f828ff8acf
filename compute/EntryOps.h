// Operations on the entry form that the calculators and validators share.
#pragma once

#include "compute/EntryFields.h"

namespace zarn {

// Moves the focus to the first empty field of TEXT2(0) to TEXT2(4) and gives
// its index; 5 when none of them is empty (the focus is then not moved).
int FocusFirstEmptyField(EntryFields& form);

// Upper-cases the letters a to z of TEXT2(0), (1), (2), (4) and (5); the date
// field TEXT2(3) is left as typed.
void UppercaseFields(EntryFields& form);

// Selects the whole text of the control that has the focus, so that the next
// character typed replaces it.
void SelectActiveText(EntryFields& form);

// Letters a to z become A to Z; every other byte stays.
std::string UpperCase(std::string text);

}  // namespace zarn
