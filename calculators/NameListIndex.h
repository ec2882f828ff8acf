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
  struct Node {
    int line = 0;                   // the highest line whose entry ends here; 0 for none
    std::uint32_t firstChild = 0;   // 0: none (the root is no child)
    std::uint32_t nextSibling = 0;  // 0: none
    unsigned char byte = 0;         // the character that leads here from the parent
  };
  // The child of the node for the byte, 0 when it has none.
  std::uint32_t Child(std::uint32_t node, unsigned char byte) const;

  std::vector<Node> nodes_;  // nodes_[0] is the root, the empty entry
};

}  // namespace zarn
