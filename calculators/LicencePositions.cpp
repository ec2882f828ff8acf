#include "calculators/LicencePositions.h"

namespace zarn {
namespace {

bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool Fits(char c, PositionKind kind) {
  switch (kind) {
    case PositionKind::Letter:
      return IsLetter(c);
    case PositionKind::Digit:
      return IsDigit(c);
    case PositionKind::DigitOrUnknown:
      return IsDigit(c) || c == kUnknownPosition;
  }
  return false;
}

const char* KindText(PositionKind kind) { return kind == PositionKind::Letter ? "a letter" : "a digit"; }

}  // namespace

std::string LicencePositions(std::string_view written, bool blankDigitIsZero) {
  std::string positions;
  positions.reserve(written.size());
  for (std::size_t i = 0; i < written.size(); ++i) {
    char c = written[i];
    if (c == ' ' && blankDigitIsZero && i + 1 < written.size() && IsDigit(written[i + 1]) &&
        (i + 2 >= written.size() || !IsDigit(written[i + 2]))) {
      c = '0';
    }
    if (c == ' ' || c == '-') continue;
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c == '?') c = kUnknownPosition;
    positions += c;
  }
  return positions;
}

std::string PositionFault(std::string_view positions, std::size_t from, std::size_t count,
                          PositionKind kind) {
  for (std::size_t p = from; p < from + count; ++p) {
    if (p < 1 || p > positions.size()) return "position " + std::to_string(p) + " is missing";
    const char c = positions[p - 1];
    if (Fits(c, kind)) continue;
    if (c == kUnknownPosition) {
      return "position " + std::to_string(p) + " is unknown, and the number cannot be read without it";
    }
    return "position " + std::to_string(p) + " is '" + std::string(1, c) + "', where " + KindText(kind) +
           " belongs";
  }
  return {};
}

std::string PositionCountText(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " letter or digit" : " letters and digits");
}

}  // namespace zarn
