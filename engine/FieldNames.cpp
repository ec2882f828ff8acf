#include "engine/FieldNames.h"

namespace zarn {

std::string_view CaptionKey(std::string_view caption) {
  std::size_t end = caption.size();
  while (end > 0 && (caption[end - 1] == ' ' || caption[end - 1] == ':')) --end;
  std::size_t begin = 0;
  while (begin < end && caption[begin] == ' ') ++begin;
  return caption.substr(begin, end - begin);
}

std::string FieldName(std::string_view caption) {
  const std::string_view key = CaptionKey(caption);
  std::string name;
  name.reserve(key.size());
  for (char c : key) {
    if (c >= 'A' && c <= 'Z') {
      name += static_cast<char>(c - 'A' + 'a');
    } else if (c == ' ') {
      if (name.empty() || name.back() != '-') name += '-';
    } else {
      name += c;
    }
  }
  return name;
}

std::string NormalizeFieldName(std::string_view written) { return FieldName(written); }

}  // namespace zarn
