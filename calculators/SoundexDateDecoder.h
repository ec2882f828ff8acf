// Reads a Florida, Wisconsin or Illinois licence number back: the sound code
// of the last name, the first names and middle initials whose codes give the
// name part, the year, month and day of birth and the sex. The codes are
// those the calculator computes with, searched through its own tables.
#pragma once

#include <string_view>

#include "calculators/LicenceDecoder.h"
#include "calculators/SoundexDateCalculator.h"
#include "compute/EntryTable.h"

namespace zarn {

class SoundexDateDecoder : public LicenceDecoder {
 public:
  // The decoder of the entry (Florida, Wisconsin or Illinois).
  explicit SoundexDateDecoder(const Entry& entry);

  // SSSS FFF YY DDD, then Florida's overflow digit or Wisconsin's and
  // Illinois's tie-breaker and check digit, which may be left out.
  DecodedLicence Decode(std::string_view written) override;
  unsigned Parts() const override;

 private:
  Entry entry_;
  const SoundexDateRules* rules_;
};

}  // namespace zarn
