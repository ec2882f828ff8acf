// The table that numbers the letters: index 0 a blank, 1 to 26 "A" to "Z",
// 27 never filled. It exists only between FillLetterTable and its release.
#pragma once

#include <string>
#include <vector>

namespace zarn {

// One per thread: batch runs compute steps on several threads at once.
extern thread_local std::vector<std::string> LetterTable;

void FillLetterTable();
void ReleaseLetterTable();

// The index 1 to 26 of a capital letter in the table, 0 when it is none.
int LetterIndex(char c);

// The first index of LetterTable, searching upward from 0, whose element is the
// one character c: 0 for a blank, 1 to 26 for "A" to "Z"; -1 when no element
// matches (any other character, or the table is not filled).
int FindInLetterTable(char c);

}  // namespace zarn
