// The licence-number calculator of Maryland, Michigan and Minnesota: the first
// letter and sound code of the last name, the numbers of the first and middle
// names from the name list and the code of the month and day of birth, as
// L-SSS-FFF-MMM-DDD. Sex and the year of birth play no part.
#pragma once

#include <string>

#include "calculators/MonthDayCodes.h"
#include "compute/Calculator.h"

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
  bool Setup(EntryFields& form) override;
  bool Compute(EntryFields& form) override;

  // The help file of the state that DatFile names ("MD.DAT" gives "MD.HLP").
  static std::string HelpFileFor(const std::string& datFile);

 private:
  MonthDayTable MonthDayCodes;
};

}  // namespace zarn
