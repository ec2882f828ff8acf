// The checks of the parts that the Colorado and Nevada numbers are read
// back into, against what the card says of them: Colorado's year of issue
// (the number's first letter) against the card's issue date; Nevada's year
// of birth (the number's last two digits) against the birth date, and the
// Social Security number it holds against the card's own (DBK) where the
// card carries one.
#pragma once

#include <zarn/scan.h>

#include <memory>
#include <string>
#include <vector>

#include "calculators/LicenceDecoder.h"
#include "compute/EntryTable.h"
#include "engine/ScanCheckList.h"

namespace zarn {

class ReadBackChecks {
 public:
  // The decoder of the entry (Colorado or Nevada), its data files read in
  // dataDir.
  ReadBackChecks(const Entry& entry, const std::string& dataDir);

  const std::string& FileErrorMessage() const { return fileError_; }

  // The entry's checks, next in `checks`: "year of issue" for Colorado;
  // "year of birth", and "social security number" when the payload has
  // DBK, for Nevada. Texts in code page 437.
  void Check(const Payload& payload, ScanCheckList& checks);

 private:
  bool nevada_ = false;
  std::unique_ptr<LicenceDecoder> decoder_;
  std::string fileError_;
  DecodedLicence decoded_;
};

}  // namespace zarn
