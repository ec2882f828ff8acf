// The Missouri licence number: the first letter of the last name, then the
// digits of a weighted sum over letters of the three names and of a date
// code, in groups of four.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "calculators/LetterTable.h"
#include "calculators/LicenceResult.h"
#include "calculators/Person.h"
#include "compute/Calculator.h"
#include "compute/EntryTable.h"
#include "compute/FormLayout.h"

namespace zarn {

// The weighted letter sum of last-name positions 2 to 5, first-name positions
// 1 to 3 and the middle initial, letters numbered through the letter table
// (which must be filled). Every term is a whole number and the sum stays below
// 2^53, so the double holds it exactly.
double MissouriNameSum(const LetterTableEntries& LetterTable, const std::string& lastName,
                       const std::string& firstName, const std::string& middleInitial);

// 63 * month + 2 * day, plus 1 for a female.
int16_t MissouriDateCode(int16_t month, int16_t day, bool female);

// The decimal digits of the absolute value of a whole number: no sign, no
// blank, no decimal point, no exponent.
std::string MissouriDigits(double wholeNumber);

// Characters 1-4, 5-8, 9-12 and 13-16 of a text joined by hyphens; a group
// beyond the end of the text is empty, the hyphens are always written.
std::string MissouriGroups(const std::string& digits);

class MissouriCalculator : public Calculator {
 public:
  explicit MissouriCalculator(const Entry& entry);

  // The layout of the form: the name-and-birth-date layout.
  FormLayout Layout() const;

  // Fills the letter table, lays out and shows the form.
  bool Setup(EntryFields& form) override;
  bool Compute(EntryFields& form) override;
  std::string HelpFile() const override { return "MO.HLP"; }

  // The licence number of a person: the last name, the first name and a date
  // that names a day are required. Computed with the number, or Incomplete,
  // or InvalidDate. Fills the letter table when set-up has not.
  LicenceResult Number(const Person& person);

  // The screen's letter table: filled from set-up until the screen closes.
  const LetterTableEntries& Letters() const { return LetterTable; }

 private:
  // Fills the letter table, and the index in it of every byte.
  void FillTable();

  Entry entry_;
  LetterTableEntries LetterTable;
  std::array<std::int8_t, 256> positions_{};  // FindInLetterTable of each byte, once the table is filled
  std::string number_;
};

}  // namespace zarn
