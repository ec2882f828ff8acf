#include "engine/EntryLookup.h"

#include "engine/JurisdictionTable.h"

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

std::string EntryCode(const Entry& entry) {
  const Jurisdiction* row = FindJurisdiction(entry);
  return row == nullptr ? std::string(entry.datFile).substr(0, 2) : std::string(row->code);
}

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

const Jurisdiction* LookupJurisdiction(std::string_view word) {
  for (const Jurisdiction& row : Jurisdictions()) {
    if (EqualNoCase(word, row.entry->text)) return &row;
  }
  return FindJurisdictionByCode(word);
}

const Entry* LookupEntry(std::string_view word) {
  const Jurisdiction* row = LookupJurisdiction(word);
  return row == nullptr ? nullptr : row->entry;
}

}  // namespace zarn
