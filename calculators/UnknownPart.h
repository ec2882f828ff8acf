// A part of a number that holds an unknown position (the square or '?') is
// left unknown: the items it feeds are not read, and the number is read in
// part. The decoders read every other part all the same.
#pragma once

#include <cstddef>
#include <string_view>

#include "calculators/DecodedLicence.h"

namespace zarn {

// True, after marking `items` (DecodedPart bits) unknown and the number read
// in part, when the positions from `from` (counted from 1) to from + count
// - 1 hold an unknown position; false when they are all known.
bool LeftUnknown(DecodedLicence& decoded, std::string_view positions, std::size_t from, std::size_t count,
                 unsigned items);

}  // namespace zarn
