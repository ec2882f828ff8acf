// Reads a New Hampshire licence number of the name-based layout back: the
// month, the letters of the names, the year and the day of birth, and the
// tie-break character that carries nothing readable.
#pragma once

#include "calculators/LicenceDecoder.h"

namespace zarn {

class NewHampshireDecoder : public LicenceDecoder {
 public:
  // MM LLL YY DD T, the tie-break character T may be left out.
  DecodedLicence Decode(std::string_view written) override;
  unsigned Parts() const override;
};

}  // namespace zarn
