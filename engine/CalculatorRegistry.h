// Which calculator or validator serves an entry of the selection list.
#pragma once

#include <memory>
#include <string>

#include "compute/Calculator.h"
#include "compute/CalculatorOptions.h"
#include "compute/EntryTable.h"

namespace zarn {

// The calculator or validator of an entry, reading its data files from
// dataDir (empty: the process's current directory); null for an information
// entry.
std::unique_ptr<Calculator> MakeCalculator(const Entry& entry, const std::string& dataDir = {},
                                           CalculatorOptions options = {});

// The same for the entry of a list text; null when no entry has that text.
std::unique_ptr<Calculator> MakeCalculator(const std::string& listText, const std::string& dataDir = {},
                                           CalculatorOptions options = {});

}  // namespace zarn
