// The licence-number calculator of Maryland, Michigan and Minnesota: the first
// letter and sound code of the last name, the numbers of the first and middle
// names from the name list and the code of the month and day of birth, as
// L-SSS-FFF-MMM-DDD. Sex and the year of birth play no part.
#pragma once

#include <string>

#include "calculators/FirstNameNumber.h"
#include "calculators/LicenceResult.h"
#include "calculators/MonthDayCodes.h"
#include "calculators/Person.h"
#include "compute/Calculator.h"
#include "compute/CalculatorOptions.h"
#include "compute/EntryTable.h"
#include "compute/FormLayout.h"

namespace zarn {

// Fields of the layout.
inline constexpr int kThreeStateLastName = 0;
inline constexpr int kThreeStateFirstName = 1;
inline constexpr int kThreeStateMiddleName = 2;
inline constexpr int kThreeStateDate = 3;
inline constexpr int kThreeStateResult = 4;

// The marker of a date whose month or day has no code: a date that names no
// day (00/15/60, 02/30/60).
inline constexpr char kThreeStateBadDate[] = "INVALID";

class ThreeStateCalculator : public Calculator {
 public:
  // The screen of the entry (Maryland, Michigan or Minnesota), its data files
  // read from dataDir (empty: the current directory). The month-and-day
  // table is read at every set-up; the name list as the options say.
  explicit ThreeStateCalculator(const Entry& entry, const std::string& dataDir = {},
                                CalculatorOptions options = {});

  // The layout of the form: the name-and-birth-date layout with a middle name
  // instead of the initial and without the sex, the licence number in row 4.
  // The instructions name the entry chosen in the list.
  static FormLayout Layout(const std::string& selectedEntry);

  bool Setup(EntryFields& form) override;
  bool Compute(EntryFields& form) override;

  // The licence number of a person (the sex plays no part): the last name,
  // the first name and a date are required, the middle name may be empty.
  // Computed with the number; Incomplete; InvalidDate for a date that names
  // no day, or whose month or day the month-and-day table (read at set-up)
  // has no code for; DataFileError when the name list cannot be read, its
  // errno value in `error`.
  LicenceResult Number(const Person& person, int& error);

  // The help file of the entry's state ("MD.HLP").
  std::string HelpFile() const override { return HelpFileFor(entry_.datFile); }

  // The help file of the state a data file names ("MD.DAT" gives "MD.HLP").
  static std::string HelpFileFor(const std::string& datFile);

  // The name lookups of this screen.
  const FirstNameLookup& Names() const { return names_; }

 private:
  void ShowNameListError(EntryFields& form, int err) const;

  Entry entry_;
  std::string dataDir_;
  FirstNameLookup names_;
  MonthDayTable MonthDayCodes;
  std::string number_;  // the number of the present run
};

}  // namespace zarn
