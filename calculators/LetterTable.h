// The table that numbers the letters: index 0 a blank, 1 to 26 "A" to "Z",
// 27 never filled. It holds its entries only between FillLetterTable and its
// release. Each computation that numbers letters fills a table of its own.
#pragma once

#include <string_view>
#include <vector>

namespace zarn {

// The entries are views of constant text, so that filling the table copies
// 28 views and releasing it frees nothing.
using LetterTableEntries = std::vector<std::string_view>;

void FillLetterTable(LetterTableEntries& LetterTable);
void ReleaseLetterTable(LetterTableEntries& LetterTable);

// The index 1 to 26 of a capital letter in the table, 0 when it is none.
int LetterIndex(char c);

// The first index of the table, searching upward from 0, whose element is the
// one character c: 0 for a blank, 1 to 26 for "A" to "Z"; -1 when no element
// matches (any other character, or the table is not filled).
int FindInLetterTable(const LetterTableEntries& LetterTable, char c);

}  // namespace zarn
