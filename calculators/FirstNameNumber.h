// The number of a first or middle name in the Maryland, Michigan and
// Minnesota licence number, looked up in the name list MDMIMN.DAT.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calculators/LetterTable.h"
#include "calculators/NameListIndex.h"

namespace zarn {

inline constexpr char kNameListFile[] = "MDMIMN.DAT";
// Lines read from the name list at most; a longer list cannot be used.
inline constexpr int kNameListMaxLines = 1000;
// The entries that are searched, from the last down to the first.
inline constexpr int kFirstSearchedEntry = 27;
inline constexpr int kLastSearchedEntry = 999;
// A longer line cannot be held as one entry.
inline constexpr std::size_t kNameListMaxLineLength = 32767;

// The name lookups of one calculator, with the state they share: the name
// list, the letter table of the lookup under way and NextLetterNumber.
class FirstNameLookup {
 public:
  // The list is read from dataDir (empty: the current directory). With
  // readOnce it is read at the first lookup that can read it and kept;
  // otherwise it is read afresh at every lookup, so that a list changed or
  // removed meanwhile takes effect at once.
  explicit FirstNameLookup(std::string dataDir = {}, bool readOnce = false);

  // The name's number: a built-in whole name first, else the line number of
  // the highest entry (999 down to 27) that the name begins with, else 0.
  // -1 when the list cannot be read or has more than 1000 lines, with the
  // errno value in `error` (0 on success). NextLetterNumber is set by every
  // lookup that read the list.
  int16_t FirstNameNumber(std::string_view name, int& error);
  int16_t FirstNameNumber(std::string_view name);

  // The text of line `number` of the name list, read as a lookup reads it
  // (empty for a line the list does not have). Gives 0 or the errno value of
  // a list that cannot be read.
  int NameListEntry(int number, std::string& text);

  // The alphabet position (1 to 26) of the letter that follows the matched
  // entry in the name of the last successful lookup, or 0. Kept between
  // lookups: an empty middle name takes the value left by the first-name
  // lookup.
  int16_t NextLetterNumber = 0;

  // The letter table: released between lookups. A lookup numbers the letter
  // after the entry it found by its position in the filled table, which is
  // known without filling it.
  const LetterTableEntries& Letters() const { return LetterTable; }

 private:
  // Makes entries_ the lines of the list, reading it when it must be read.
  // Gives 0 or an errno value.
  int ReadNameList();
  int16_t LetterPosition(char c);

  std::string dataDir_;
  bool readOnce_;
  bool listKept_ = false;  // entries_ holds the list read once
  std::vector<std::string> entries_;
  NameListIndex index_;  // of entries_
  LetterTableEntries LetterTable;
};

}  // namespace zarn
