#include "calculators/LetterTable.h"

namespace zarn {

void FillLetterTable(LetterTableEntries& LetterTable) {
  // Filled in place: a table released before keeps its storage.
  LetterTable.clear();
  LetterTable.reserve(28);
  LetterTable.emplace_back(1, ' ');
  for (char c = 'A'; c <= 'Z'; ++c) LetterTable.emplace_back(1, c);
  LetterTable.emplace_back();  // index 27: never filled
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
