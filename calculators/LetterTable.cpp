#include "calculators/LetterTable.h"

namespace zarn {

std::vector<std::string> LetterTable;

void FillLetterTable() {
  LetterTable.clear();
  LetterTable.reserve(28);
  LetterTable.emplace_back(1, ' ');
  for (char c = 'A'; c <= 'Z'; ++c) LetterTable.emplace_back(1, c);
  LetterTable.emplace_back();  // index 27 stays empty
}

void ReleaseLetterTable() { LetterTable.clear(); }

int LetterIndex(char c) { return (c >= 'A' && c <= 'Z') ? c - 'A' + 1 : 0; }

}  // namespace zarn
