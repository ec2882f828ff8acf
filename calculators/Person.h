// The person whose licence number a name-and-birth-date computation gives.
// The names are views of texts held elsewhere, in capitals as the entry form
// leaves them; a computation reads them only while it runs.
#pragma once

#include <string_view>

#include "calculators/BirthDate.h"
#include "calculators/Sex.h"

namespace zarn {

struct Person {
  std::string_view lastName;
  std::string_view firstName;   // or the first initial, where the screen asks for it
  std::string_view middleName;  // or the middle initial; may be empty
  BirthDate birth;
  Sex sex = Sex::Male;
};

}  // namespace zarn
