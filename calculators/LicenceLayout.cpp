#include "calculators/LicenceLayout.h"

#include <string>
#include <string_view>

#include "calculators/LicencePositions.h"

namespace zarn {

namespace {

std::vector<UnknownPosition> PositionsNotRead(std::span<const LayoutPart> layout, std::string_view positions,
                                              bool unknownComputed) {
  std::vector<UnknownPosition> unknown;
  std::size_t at = 0;
  for (const LayoutPart& part : layout) {
    for (int k = 0; k < part.length; ++k, ++at) {
      if (part.computed) {
        if (unknownComputed && at < positions.size() && positions[at] == kUnknownPosition)
          unknown.push_back({static_cast<int>(at + 1), part.name, {}});
        continue;
      }
      std::string text = at < positions.size() ? std::string(1, positions[at]) : std::string();
      if (text == std::string(1, kUnknownPosition)) text.clear();
      unknown.push_back({static_cast<int>(at + 1), part.name, text});
    }
  }
  return unknown;
}

}  // namespace

std::vector<UnknownPosition> UncomputedPositions(std::span<const LayoutPart> layout,
                                                 std::string_view positions) {
  return PositionsNotRead(layout, positions, false);
}

std::vector<UnknownPosition> UnreadPositions(std::span<const LayoutPart> layout, std::string_view positions) {
  return PositionsNotRead(layout, positions, true);
}

}  // namespace zarn
