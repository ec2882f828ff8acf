// The standard name, date-of-birth and sex layout of the entry form, and the
// acceptance step that every name-and-birth-date calculator runs first.
#pragma once

#include <initializer_list>
#include <string>

#include "compute/EntryFields.h"
#include "compute/EntryTable.h"
#include "compute/FormLayout.h"
#include "compute/Outcome.h"

namespace zarn {

// The name, date-of-birth and sex layout: "Last Name:", "First Name:",
// "Middle Initial:", "Date of Birth:", "Sex:" and "License Number:" with their
// widths (the result width by the entry's data file) and the instructions in
// LABEL2(6).
FormLayout NameFormLayout(const Entry& entry, const std::string& instructions);

// Upper-cases the fields, reports the first empty field when it is required
// and checks the date of birth. False when the calculator must not compute:
// the result field then reads "INCOMPLETE", or noSuchDayMarker for a date
// that names no day (02/30/60).
bool AcceptNameInput(EntryFields& form, std::initializer_list<int> required, int resultField,
                     const char* noSuchDayMarker = "INCOMPLETE");

// The same, giving what was found: Computed when the calculator may compute,
// Incomplete for an empty required field or a date of the wrong form,
// InvalidDate for a date that names no day.
Outcome NameInputOutcome(EntryFields& form, std::initializer_list<int> required, int resultField,
                         const char* noSuchDayMarker = "INCOMPLETE");

}  // namespace zarn
