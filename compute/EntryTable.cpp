#include "compute/EntryTable.h"

namespace zarn {

std::span<const Entry> EntryTable() { return kEntryList; }

const Entry* FindEntry(const std::string& listText) {
  for (const Entry& e : kEntryList) {
    if (listText == e.text) return &e;
  }
  return nullptr;
}

}  // namespace zarn
