#include "calculators/LicenceLayout.h"

#include <string>
#include <string_view>

#include "calculators/LicencePositions.h"

namespace zarn {

namespace {

void PositionsNotRead(std::span<const LayoutPart> layout, std::string_view positions, bool unknownComputed,
                      std::vector<UnknownPosition>& unknown) {
  // Filled in place, reusing what the elements hold.
  std::size_t count = 0;
  // `held`: the character the number holds there, null for none.
  const auto add = [&](std::size_t at, const char* meaning, const char* held) {
    if (count == unknown.size()) unknown.emplace_back();
    UnknownPosition& u = unknown[count++];
    u.position = static_cast<int>(at + 1);
    u.meaning.assign(meaning);
    u.text.clear();
    if (held != nullptr) u.text.push_back(*held);
  };
  std::size_t at = 0;
  for (const LayoutPart& part : layout) {
    for (int k = 0; k < part.length; ++k, ++at) {
      if (part.computed) {
        if (unknownComputed && at < positions.size() && positions[at] == kUnknownPosition)
          add(at, part.name, nullptr);
        continue;
      }
      const char* held = at < positions.size() ? &positions[at] : nullptr;
      add(at, part.name, held != nullptr && *held == kUnknownPosition ? nullptr : held);
    }
  }
  unknown.resize(count);
}

}  // namespace

std::vector<UnknownPosition> UncomputedPositions(std::span<const LayoutPart> layout,
                                                 std::string_view positions) {
  std::vector<UnknownPosition> unknown;
  PositionsNotRead(layout, positions, false, unknown);
  return unknown;
}

std::vector<UnknownPosition> UnreadPositions(std::span<const LayoutPart> layout, std::string_view positions) {
  std::vector<UnknownPosition> unknown;
  PositionsNotRead(layout, positions, true, unknown);
  return unknown;
}

void UnreadPositions(std::span<const LayoutPart> layout, std::string_view positions,
                     std::vector<UnknownPosition>& unknown) {
  PositionsNotRead(layout, positions, true, unknown);
}

}  // namespace zarn
