// Reads a Maryland, Michigan or Minnesota licence number back: the sound code
// of the last name, the name beginnings of the first-name and middle-name
// numbers and the month and day of birth. The numbers are looked up in the
// calculator's own name list and month-and-day table.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calculators/FirstNameNumber.h"
#include "calculators/LicenceDecoder.h"
#include "calculators/MonthDayCodes.h"
#include "compute/EntryTable.h"

namespace zarn {

class ThreeStateDecoder : public LicenceDecoder {
 public:
  // The decoder of the entry, its data files read from dataDir (empty: the
  // current directory). The name list is read once and kept.
  explicit ThreeStateDecoder(const Entry& entry, const std::string& dataDir = {});

  // Reads THREE.DAT.
  std::string Open() override;
  // L SSS FFF MMM DDD.
  DecodedLicence Decode(std::string_view written) override;
  void DecodeInto(std::string_view written, DecodedLicence& decoded) override;
  unsigned Parts() const override;

 private:
  // Appends the candidates of a name-list number: the line's text followed
  // by '*' when a longer name beginning with it and a letter gets the same
  // number; otherwise the text itself and, when a name that goes on after
  // it with a character that is no letter gets the number, the text
  // followed by kNonLetterThenAny. False when the list cannot be read
  // (decoded then tells of it).
  bool Candidates(int number, std::vector<std::string>& candidates, DecodedLicence& decoded);
  // Whether the entry followed by a character that is no letter gets the
  // number; false when the list cannot be read.
  bool FollowedByNonLetter(int number, const std::string& entry, bool& follows, DecodedLicence& decoded);
  void NameListFailed(int err, DecodedLicence& decoded) const;
  // The table's month-and-day codes the other way round: the first date
  // of the year, month by month and day by day, that has each code, so
  // that a number is read without going through the year.
  void IndexDates();

  struct MonthDay {
    int8_t month = 0;  // 0: no date has the code
    int8_t day = 0;
  };
  static constexpr std::size_t kDateCodes = 1000;  // three digits

  Entry entry_;
  std::string dataDir_;
  FirstNameLookup names_;
  MonthDayTable MonthDayCodes;
  std::array<MonthDay, kDateCodes> dateOfCode_{};
};

}  // namespace zarn
