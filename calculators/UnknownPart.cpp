#include "calculators/UnknownPart.h"

#include "calculators/LicencePositions.h"

namespace zarn {

bool LeftUnknown(DecodedLicence& decoded, std::string_view positions, std::size_t from, std::size_t count,
                 unsigned items) {
  if (!AnyUnknown(positions, from, count)) return false;
  decoded.readInPart = true;
  decoded.unknownItems |= items;
  return true;
}

}  // namespace zarn
