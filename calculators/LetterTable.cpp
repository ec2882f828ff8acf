#include "calculators/LetterTable.h"

#include <array>

namespace zarn {

namespace {

constexpr char kLetters[] = " ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// A blank, "A" to "Z" and, at index 27, nothing.
constexpr auto kEntries = [] {
  std::array<std::string_view, 28> entries{};
  for (std::size_t i = 0; i < 27; ++i) entries[i] = std::string_view(kLetters + i, 1);
  return entries;
}();

}  // namespace

void FillLetterTable(LetterTableEntries& LetterTable) {
  // Filled in place: a table released before keeps its storage.
  LetterTable.assign(kEntries.begin(), kEntries.end());
}

void ReleaseLetterTable(LetterTableEntries& LetterTable) { LetterTable.clear(); }

int FindInLetterTable(const LetterTableEntries& LetterTable, char c) {
  for (std::size_t j = 0; j < LetterTable.size(); ++j) {
    if (LetterTable[j].size() == 1 && LetterTable[j][0] == c) return static_cast<int>(j);
  }
  return -1;
}

int LetterIndex(char c) { return (c >= 'A' && c <= 'Z') ? c - 'A' + 1 : 0; }

}  // namespace zarn
