// A calculator or validator: the screen of one entry of the selection list.
// Set-up lays out the entry form; each completed input (Enter in a field) runs
// Compute on the fields. The same two steps serve the screen (through the
// calculator protocol), the tests and the command line.
//
// A calculator gets what it works with when it is made (its entry, the
// directory of its data files) and keeps all its working state itself, so
// calculators of several screens or threads never meet.
#pragma once

#include <string>

#include "compute/EntryFields.h"

namespace zarn {

class Calculator {
 public:
  virtual ~Calculator() = default;

  // Lays out the entry form that has just been loaded and shows it. Reads the
  // data files the calculator needs at start. False when the screen cannot
  // open (the error has been reported through ShowFileError); the caller then
  // closes the form.
  virtual bool Setup(EntryFields& form) = 0;

  // One completed input: reads the fields, computes and writes the results
  // (or a marker text) into them, leaving the focus on the field whose text is
  // to be selected afterwards. False when a data file failed and the screen
  // must close (the error has been reported).
  virtual bool Compute(EntryFields& form) = 0;

  // The help file of the screen ("FL.HLP", "MD.HLP", "AX.HLP"); empty when it
  // has none. The screen puts it on the help stack once Setup has succeeded.
  virtual std::string HelpFile() const = 0;
};

}  // namespace zarn
