#include "calculators/NameListIndex.h"

#include <algorithm>
#include <bit>

namespace zarn {

std::uint32_t NameListIndex::Child(std::uint32_t node, unsigned char byte) const {
  if (edges_.empty()) return 0;
  const std::uint32_t key = node * 256 + byte + 1;
  for (std::size_t slot = Slot(key);; slot = (slot + 1) & (edges_.size() - 1)) {
    const Edge& edge = edges_[slot];
    if (edge.key == key) return edge.child;
    if (edge.key == 0) return 0;
  }
}

void NameListIndex::AddEdge(std::uint32_t key, std::uint32_t child) {
  std::size_t slot = Slot(key);
  while (edges_[slot].key != 0) slot = (slot + 1) & (edges_.size() - 1);
  edges_[slot] = {key, child};
}

void NameListIndex::Build(const std::vector<std::string>& lines, int first, int last) {
  // A node for every character of every entry in the tree at most: the
  // table of edges at least twice as large, so that a search seldom goes
  // past one slot.
  std::size_t characters = 0;
  for (int line = first; line <= last; ++line) {
    const auto index = static_cast<std::size_t>(line - 1);
    if (index < lines.size() && lines[index].size() <= kTreeLength) characters += lines[index].size();
  }
  const std::size_t slots = std::bit_ceil(std::max<std::size_t>(2 * characters, 16));
  shift_ = 32 - static_cast<unsigned>(std::countr_zero(slots));
  edges_.assign(slots, Edge{});
  lines_.assign(1, 0);
  longEntries_.clear();
  for (int line = last; line >= first; --line) {
    const auto index = static_cast<std::size_t>(line - 1);
    if (index < lines.size() && lines[index].size() > kTreeLength)
      longEntries_.push_back({line, lines[index]});
  }
  for (int line = first; line <= last; ++line) {
    const auto index = static_cast<std::size_t>(line - 1);
    const std::string_view entry = index < lines.size() ? std::string_view(lines[index]) : std::string_view();
    if (entry.size() > kTreeLength) continue;
    std::uint32_t node = 0;
    for (const char c : entry) {
      const auto byte = static_cast<unsigned char>(c);
      std::uint32_t child = Child(node, byte);
      if (child == 0) {
        child = static_cast<std::uint32_t>(lines_.size());
        lines_.push_back(0);
        AddEdge(node * 256 + byte + 1, child);
      }
      node = child;
    }
    lines_[node] = std::max(lines_[node], line);
  }
}

NameListIndex::Match NameListIndex::Find(std::string_view name) const {
  Match best;
  if (lines_.empty()) return best;
  if (lines_[0] > 0) best = {lines_[0], 0};
  std::uint32_t node = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    node = Child(node, static_cast<unsigned char>(name[i]));
    if (node == 0) break;
    if (lines_[node] > best.line) best = {lines_[node], i + 1};
  }
  for (const LongEntry& entry : longEntries_) {
    if (entry.line <= best.line) break;
    if (name.starts_with(entry.text)) return {entry.line, entry.text.size()};
  }
  return best;
}

}  // namespace zarn
