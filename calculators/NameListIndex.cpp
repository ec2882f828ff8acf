#include "calculators/NameListIndex.h"

#include <algorithm>

namespace zarn {

std::uint32_t NameListIndex::Child(std::uint32_t node, unsigned char byte) const {
  for (std::uint32_t child = nodes_[node].firstChild; child != 0; child = nodes_[child].nextSibling) {
    if (nodes_[child].byte == byte) return child;
  }
  return 0;
}

void NameListIndex::Build(const std::vector<std::string>& lines, int first, int last) {
  nodes_.assign(1, Node{});
  for (int line = first; line <= last; ++line) {
    const auto index = static_cast<std::size_t>(line - 1);
    const std::string_view entry = index < lines.size() ? std::string_view(lines[index]) : std::string_view();
    std::uint32_t node = 0;
    for (const char c : entry) {
      const auto byte = static_cast<unsigned char>(c);
      std::uint32_t child = Child(node, byte);
      if (child == 0) {
        child = static_cast<std::uint32_t>(nodes_.size());
        nodes_.push_back({0, 0, nodes_[node].firstChild, byte});
        nodes_[node].firstChild = child;
      }
      node = child;
    }
    nodes_[node].line = std::max(nodes_[node].line, line);
  }
}

NameListIndex::Match NameListIndex::Find(std::string_view name) const {
  Match best;
  if (nodes_.empty()) return best;
  if (nodes_[0].line > 0) best = {nodes_[0].line, 0};
  std::uint32_t node = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    node = Child(node, static_cast<unsigned char>(name[i]));
    if (node == 0) break;
    if (nodes_[node].line > best.line) best = {nodes_[node].line, i + 1};
  }
  return best;
}

}  // namespace zarn
