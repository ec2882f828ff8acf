#include "engine/EntryLookup.h"

namespace zarn {
namespace {

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

}  // namespace

std::string EntryCode(const Entry& entry) { return std::string(entry.datFile).substr(0, 2); }

EntryInfo InfoOfEntry(const Entry& entry) {
  Kind kind = Kind::Information;
  if (entry.kind == EntryKind::Calculator) kind = Kind::Calculator;
  if (entry.kind == EntryKind::Validator) kind = Kind::Validator;
  return {entry.text, EntryCode(entry), kind};
}

const char* EntryKindName(EntryKind kind) {
  switch (kind) {
    case EntryKind::Calculator:
      return "calculator";
    case EntryKind::Validator:
      return "validator";
    case EntryKind::Information:
      break;
  }
  return "information";
}

const Entry* LookupEntry(std::string_view word) {
  for (const Entry& entry : EntryTable()) {
    if (EqualNoCase(word, entry.text)) return &entry;
  }
  if (word.size() != 2) return nullptr;
  const Entry* found = nullptr;
  for (const Entry& entry : EntryTable()) {
    const std::string code = EntryCode(entry);
    if (!EqualNoCase(word, code)) continue;
    if (found == nullptr) found = &entry;
    if (EqualNoCase(std::string_view(entry.text).substr(0, 2), code)) return &entry;
  }
  return found;
}

}  // namespace zarn
