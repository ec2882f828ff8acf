#include "calculators/SoundexCodeFault.h"

#include <utility>

namespace zarn {

std::string SoundexCodeFault(std::string_view code) {
  const std::string text(code);
  if (code.size() != 4) return "the last-name code " + text + " does not have four characters";
  if (code[0] < 'A' || code[0] > 'Z') return "the last-name code " + text + " does not begin with a letter";
  bool filled = false;
  for (std::size_t i = 1; i < 4; ++i) {
    const char c = code[i];
    if (c < '0' || c > '6')
      return "the last-name code " + text + " has the digit " + std::string(1, c) +
             ", and a sound code has only the digits 0 to 6";
    if (filled && c != '0') {
      return "the last-name code " + text +
             " has a digit after a 0, and a sound code is filled up with 0 only at its end";
    }
    filled = filled || c == '0';
  }
  return {};
}

bool ReadLastNameCode(std::string_view positions, DecodedLicence& decoded) {
  decoded.lastNameCode.assign(positions.substr(0, 4));
  std::string fault = SoundexCodeFault(decoded.lastNameCode);
  if (fault.empty()) return true;
  decoded.lastNameCode.clear();
  decoded.reason = std::move(fault);
  return false;
}

}  // namespace zarn
