// A calculator or validator: the screen of one entry of the selection list.
// Set-up lays out the entry form; each completed input (Enter in a field) runs
// Compute on the fields. The same two steps serve the screen (through the
// calculator protocol), the tests and the command line.
#pragma once

#include <memory>
#include <string>

#include "compute/EntryFields.h"

namespace zarn {

class Calculator {
 public:
  virtual ~Calculator() = default;

  // Lays out the entry form that has just been loaded, pushes the screen's help
  // file and shows the form. Reads the data files the calculator needs at
  // start. False when the screen cannot open (the error has been reported
  // through ShowFileError); the caller then closes the form.
  virtual bool Setup(EntryFields& form) = 0;

  // One completed input: reads the fields, computes and writes the results
  // (or a marker text) into them, leaving the focus on the field whose text is
  // to be selected afterwards. False when a data file failed and the screen
  // must close (the error has been reported).
  virtual bool Compute(EntryFields& form) = 0;
};

// The calculator or validator for an entry of the selection list, by its list
// text; null for an information entry. Its data files are read in `dataDir`
// (the current directory when empty).
std::unique_ptr<Calculator> MakeCalculator(const std::string& listText, const std::string& dataDir = {});

}  // namespace zarn
