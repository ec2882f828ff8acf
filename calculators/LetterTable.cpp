#include "calculators/LetterTable.h"

namespace zarn {

thread_local std::vector<std::string> LetterTable;

void FillLetterTable() {
  std::vector<std::string> table;
  table.reserve(28);
  table.emplace_back(1, ' ');
  for (char c = 'A'; c <= 'Z'; ++c) table.emplace_back(1, c);
  table.emplace_back();  // index 27: never filled
  LetterTable = std::move(table);
}

void ReleaseLetterTable() { LetterTable.clear(); }

int FindInLetterTable(char c) {
  for (std::size_t j = 0; j < LetterTable.size(); ++j) {
    if (LetterTable[j].size() == 1 && LetterTable[j][0] == c) return static_cast<int>(j);
  }
  return -1;
}

int LetterIndex(char c) { return (c >= 'A' && c <= 'Z') ? c - 'A' + 1 : 0; }

}  // namespace zarn
