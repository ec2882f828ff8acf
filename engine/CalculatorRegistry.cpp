#include "engine/CalculatorRegistry.h"

#include "engine/JurisdictionTable.h"

namespace zarn {

std::unique_ptr<Calculator> MakeCalculator(const Entry& entry, const std::string& dataDir,
                                           CalculatorOptions options) {
  const Jurisdiction* row = FindJurisdiction(entry);
  if (row == nullptr || row->makeCalculator == nullptr) return nullptr;
  return row->makeCalculator(entry, dataDir, options);
}

std::unique_ptr<Calculator> MakeCalculator(const std::string& listText, const std::string& dataDir,
                                           CalculatorOptions options) {
  const Entry* entry = FindEntry(listText);
  if (entry == nullptr) return nullptr;
  return MakeCalculator(*entry, dataDir, options);
}

}  // namespace zarn
