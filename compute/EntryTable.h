// The 68 entries of the selection list, in list order.
#pragma once

#include <span>
#include <string>

namespace zarn {

enum class EntryKind { Information, Calculator, Validator };

struct Entry {
  const char* text;     // the list text, e.g. "Florida"
  const char* datFile;  // e.g. "FL.DAT"
  EntryKind kind;
};

std::span<const Entry> EntryTable();

// The entry whose list text equals the text exactly; null when none does.
const Entry* FindEntry(const std::string& listText);

}  // namespace zarn
