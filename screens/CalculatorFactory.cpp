// Which procedure serves each calculator and validator entry of the list.
#include "screens/Calculator.h"
#include "screens/EntryTable.h"
#include "validators/CardValidator.h"
#include "validators/SinValidator.h"

namespace zarn {

std::unique_ptr<Calculator> MakeCalculator(const std::string& listText) {
  const Entry* entry = FindEntry(listText);
  if (entry == nullptr || entry->kind == EntryKind::Information) return nullptr;
  const std::string code = std::string(entry->datFile).substr(0, 2);
  (void)code;
  if (entry->kind == EntryKind::Validator) {
    if (code == "SI") return std::make_unique<SinValidator>();
    return std::make_unique<CardValidator>();
  }
  return nullptr;
}

}  // namespace zarn
