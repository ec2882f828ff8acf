#include "calculators/LetterTable.h"

namespace zarn {

std::vector<std::string> LetterTable;

void FillLetterTable() {
  LetterTable.assign(28, std::string());
  LetterTable[0] = " ";
  for (int k = 1; k <= 26; ++k) LetterTable[static_cast<std::size_t>(k)] = std::string(1, static_cast<char>('A' + k - 1));
}

void ReleaseLetterTable() { LetterTable.clear(); }

int LetterIndex(char c) { return (c >= 'A' && c <= 'Z') ? c - 'A' + 1 : 0; }

}  // namespace zarn
