// Reads a Florida, Wisconsin or Illinois licence number back: the sound code
// of the last name, the first names and middle initials whose codes give the
// name part, the year, month and day of birth and the sex. The codes are
// those the calculator computes with, searched through its own tables.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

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
  void DecodeInto(std::string_view written, DecodedLicence& decoded) override;
  unsigned Parts() const override;

 private:
  // What a three-digit code of the number stands for, found once for every
  // code when the decoder is made, in the order a search would find it.
  struct NamePart {
    std::vector<std::string> firstNames;
    std::vector<std::string> middleInitials;
  };
  struct DatePart {
    char sex = 0;  // 0: no date has the code
    int month = 0;
    int day = 0;
  };
  static constexpr std::size_t kCodes = 1000;

  Entry entry_;
  const SoundexDateRules* rules_;
  std::vector<NamePart> names_;         // by name code
  std::array<DatePart, kCodes> dates_;  // by date code
};

}  // namespace zarn
