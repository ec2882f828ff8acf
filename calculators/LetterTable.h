// The table that numbers the letters: index 0 a blank, 1 to 26 "A" to "Z",
// 27 never filled. It exists only between FillLetterTable and its release.
#pragma once

#include <string>
#include <vector>

namespace zarn {

extern std::vector<std::string> LetterTable;

void FillLetterTable();
void ReleaseLetterTable();

// The index 1 to 26 of a capital letter in the table, 0 when it is none.
int LetterIndex(char c);

}  // namespace zarn
