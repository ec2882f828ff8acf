// The parts of the licence numbers that the calculators compute, first to
// last, as they stand in the number written without blanks and hyphens.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "calculators/DecodedLicence.h"
#include "compute/EntryTable.h"

namespace zarn {

struct LayoutPart {
  const char* name;  // "birth year"
  // Positions; 0 for the part that takes what the others leave (the parts
  // after it are counted from the end of the number).
  int length;
  // The calculator computes it; a part that it cannot know (a tie-breaker or
  // check digit) is false.
  bool computed;
  // Filled up with '*' where the names are shorter (Washington).
  bool starFilled = false;
};

// The layout of the numbers of an entry that computes them; empty for any
// other entry (California computes no number).
std::span<const LayoutPart> LicenceLayout(const Entry& entry);

// The positions of a layout's parts that the calculator cannot know (one
// for each position of such a part), with what the number holds there:
// empty where it holds nothing or the square. For a layout without a part
// of length 0.
std::vector<UnknownPosition> UncomputedPositions(std::span<const LayoutPart> layout,
                                                 std::string_view positions);

// The positions that carry nothing readable, first to last: those of
// UncomputedPositions, and those of the computed parts that hold the square
// (each with the name of its part and an empty text). For a layout without
// a part of length 0.
std::vector<UnknownPosition> UnreadPositions(std::span<const LayoutPart> layout, std::string_view positions);

}  // namespace zarn
