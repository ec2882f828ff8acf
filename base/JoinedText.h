// Texts joined into one with a separator between each two.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zarn {

// "a, b, c" from {"a", "b", "c"} and ", "; empty for no texts.
inline std::string Joined(const std::vector<std::string>& list, std::string_view separator) {
  std::string text;
  for (const std::string& item : list) {
    if (!text.empty()) text += separator;
    text += item;
  }
  return text;
}

}  // namespace zarn
