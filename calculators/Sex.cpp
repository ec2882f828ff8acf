#include "calculators/Sex.h"

namespace zarn {

Sex ReadSex(std::string_view text) { return !text.empty() && text[0] == 'F' ? Sex::Female : Sex::Male; }

const std::string& SexText(Sex sex) {
  static const std::string kFemale = "FEMALE";
  static const std::string kMale = "MALE";
  return sex == Sex::Female ? kFemale : kMale;
}

}  // namespace zarn
