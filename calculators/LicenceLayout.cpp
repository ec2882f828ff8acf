#include "calculators/LicenceLayout.h"

#include <string>
#include <string_view>

#include "calculators/LicencePositions.h"

namespace zarn {
namespace {

constexpr LayoutPart kFlorida[] = {
    {"last-name code", 4, true},  {"first name and middle initial", 3, true},
    {"birth year", 2, true},      {"birth date and sex", 3, true},
    {"overflow digit", 1, false},
};
constexpr LayoutPart kWisconsinIllinois[] = {
    {"last-name code", 4, true}, {"first name and middle initial", 3, true},
    {"birth year", 2, true},     {"birth date and sex", 3, true},
    {"tie-breaker", 1, false},   {"check digit", 1, false},
};
constexpr LayoutPart kThreeState[] = {
    {"last-name code", 4, true},
    {"first name", 3, true},
    {"middle name", 3, true},
    {"birth month and day", 3, true},
};
constexpr LayoutPart kNewHampshire[] = {
    {"birth month", 2, true},
    {"first letter of the last name", 1, true},
    {"last letter of the last name", 1, true},
    {"first letter of the first name", 1, true},
    {"birth year", 2, true},
    {"birth day", 2, true},
    {"tie-break", 1, false},
};
// The digits of the name sum run into those of the date code, so the
// number does not show where one ends.
constexpr LayoutPart kMissouri[] = {
    {"first letter of the last name", 1, true},
    {"name sum and date code", 0, true},
};
constexpr LayoutPart kWashington[] = {
    {"last name", 5, true, true}, {"initials", 0, true, true}, {"birth year", 2, true},
    {"check digit", 1, false},    {"birth month", 1, true},    {"birth day", 1, true},
};
constexpr LayoutPart kNevada[] = {
    {"Social Security number", 10, true},
    {"year of birth", 2, true},
};
constexpr LayoutPart kColorado[] = {
    {"year of issue", 1, true},
    {"serial number", 0, false},
};

}  // namespace

std::span<const LayoutPart> LicenceLayout(const Entry& entry) {
  if (entry.kind != EntryKind::Calculator) return {};
  const std::string_view code = std::string_view(entry.datFile).substr(0, 2);
  if (code == "FL") return kFlorida;
  if (code == "WI" || code == "IL") return kWisconsinIllinois;
  if (code == "MD" || code == "MI" || code == "MN") return kThreeState;
  if (code == "NH") return kNewHampshire;
  if (code == "MO") return kMissouri;
  if (code == "WA") return kWashington;
  if (code == "NV") return kNevada;
  if (code == "CO") return kColorado;
  return {};
}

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
