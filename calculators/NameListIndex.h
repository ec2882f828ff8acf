// The searched entries of the three-state name list as a tree of their
// characters: the highest entry that a name begins with is found in one walk
// down the name, instead of holding every entry against it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zarn {

class NameListIndex {
 public:
  // Takes the entries on lines first to last (from 1) of the list, each
  // lines[line - 1]; a line the list lacks counts as an empty entry.
  void Build(const std::vector<std::string>& lines, int first, int last);

  struct Match {
    int line = 0;            // 0: no entry begins the name
    std::size_t length = 0;  // the length of that entry
  };
  // The highest of those lines whose entry the name begins with (an empty
  // entry begins every name).
  Match Find(std::string_view name) const;

 private:
  // Entries longer than this are held against the name one by one, so
  // that a list of very long lines makes no large tree.
  static constexpr std::size_t kTreeLength = 64;

  // The child of a node for a byte: an open-addressed table of the edges.
  struct Edge {
    std::uint32_t key = 0;    // parent * 256 + byte + 1; 0 for a free slot
    std::uint32_t child = 0;  // the node it leads to
  };
  std::uint32_t Child(std::uint32_t node, unsigned char byte) const;
  void AddEdge(std::uint32_t key, std::uint32_t child);
  std::size_t Slot(std::uint32_t key) const { return (key * 2654435761u) >> shift_; }

  std::vector<int> lines_;  // of each node: the highest line whose entry ends there, 0 for none; [0] the root
  std::vector<Edge> edges_;
  unsigned shift_ = 32;  // 32 - log2 of the size of edges_
  struct LongEntry {
    int line;
    std::string text;
  };
  std::vector<LongEntry> longEntries_;  // the highest line first
};

}  // namespace zarn
