// One row of the jurisdiction table: everything that belongs to an entry of
// the selection list besides its list text, data file and kind: its code,
// its computation, how its numbers are read back and compared, its help
// file and its published formats.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "calculators/LicenceDecoder.h"
#include "calculators/LicenceLayout.h"
#include "compute/Calculator.h"
#include "compute/CalculatorOptions.h"
#include "compute/EntryTable.h"

namespace zarn {

// Makes the calculator or validator of an entry, reading its data files from
// dataDir (empty: the current directory).
using CalculatorFactory = std::unique_ptr<Calculator> (*)(const Entry& entry, const std::string& dataDir,
                                                          CalculatorOptions options);

// Makes a decoder of an entry's numbers, reading its data files from dataDir.
using DecoderFactory = std::unique_ptr<LicenceDecoder> (*)(const Entry& entry, const std::string& dataDir);

// What the decoding direction of an entry's screen gives back when a number
// is typed into it; None where the screen has no such direction.
enum class ScreenReading {
  None,
  BirthDate,             // the year, month and day of birth (Washington)
  YearOfIssue,           // from the first character of the number (Colorado)
  SocialSecurityNumber,  // and the year of birth (Nevada)
};

// How the positions of a written number are read and compared.
struct NumberRule {
  // A blank before a digit is a 0: the year digits of a Washington number
  // are written so.
  bool blankBeforeDigitIsZero = false;
  // The field whose Enter computes the number from a person's fields; null
  // for the field the screen starts in. Colorado computes the first
  // character of the number from the year of issue.
  const char* computeField = nullptr;
};

struct Jurisdiction {
  const Entry* entry;     // in the selection list
  std::string_view code;  // two letters, unique: "FL", "DI" Diners Club, "CB" Carte Blanche
  // Null for an information entry.
  CalculatorFactory makeCalculator = nullptr;
  // A decoder of its own; null where there is none or where the screen
  // itself reads numbers back (screenReading).
  DecoderFactory makeDecoder = nullptr;
  ScreenReading screenReading = ScreenReading::None;
  // The parts of the numbers the calculator computes; empty where it computes
  // none.
  std::span<const LayoutPart> layout = {};
  NumberRule numbers = {};
  // The help file of its screen; empty for an information entry.
  std::string_view helpFile = {};
  // The code of its jurisdiction in the published formats (FORMATS.DAT);
  // empty for the cards and the Social Insurance Number.
  std::string_view formats = {};

  // The information text, or for a card brand its brand code: "FL.DAT".
  std::string_view DataFile() const { return entry->datFile; }
  // Whether its numbers can be read back.
  bool HasDecoder() const { return makeDecoder != nullptr || screenReading != ScreenReading::None; }
};

}  // namespace zarn
