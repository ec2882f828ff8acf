#include "calculators/LicenceLayout.h"

#include <string>
#include <string_view>

#include "calculators/LicencePositions.h"

namespace zarn {

std::vector<UnknownPosition> UncomputedPositions(std::span<const LayoutPart> layout,
                                                 std::string_view positions) {
  std::vector<UnknownPosition> unknown;
  std::size_t at = 0;
  for (const LayoutPart& part : layout) {
    for (int k = 0; k < part.length; ++k, ++at) {
      if (part.computed) continue;
      std::string text = at < positions.size() ? std::string(1, positions[at]) : std::string();
      if (text == std::string(1, kUnknownPosition)) text.clear();
      unknown.push_back({static_cast<int>(at + 1), part.name, text});
    }
  }
  return unknown;
}

}  // namespace zarn
