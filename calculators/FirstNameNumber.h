// The number of a first or middle name in the Maryland, Michigan and
// Minnesota licence number, looked up in the name list MDMIMN.DAT.
#pragma once

#include <cstdint>
#include <string>

namespace zarn {

inline constexpr char kNameListFile[] = "MDMIMN.DAT";
// Lines read from the name list at most; a longer list cannot be used.
inline constexpr int kNameListMaxLines = 1000;
// The entries that are searched, from the last down to the first.
inline constexpr int kFirstSearchedEntry = 27;
inline constexpr int kLastSearchedEntry = 999;
// A longer line cannot be held as one entry.
inline constexpr std::size_t kNameListMaxLineLength = 32767;

// The alphabet position (1 to 26) of the letter that follows the matched entry
// in the name of the last successful lookup, or 0. Kept between lookups: an
// empty middle name takes the value left by the first-name lookup. One per
// thread: batch runs compute steps on several threads at once.
extern thread_local int16_t NextLetterNumber;

// The name's number: a built-in whole name first, else the line number of the
// highest entry (999 down to 27) that the name begins with, else 0. Reads the
// name list afresh each time; -1 when it cannot be read or has more than 1000
// lines, with the errno value in `error` (0 on success). NextLetterNumber is
// set by every lookup that read the list.
int16_t FirstNameNumber(const std::string& name, int& error);
int16_t FirstNameNumber(const std::string& name);

}  // namespace zarn
