#include "base/BlankWords.h"

namespace zarn {

std::vector<std::string> BlankWords(std::string_view text) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && text[at] == ' ') ++at;
    const std::size_t end = text.find(' ', at);
    const std::size_t stop = end == std::string_view::npos ? text.size() : end;
    if (stop > at) words.emplace_back(text.substr(at, stop - at));
    at = stop;
  }
  return words;
}

}  // namespace zarn
