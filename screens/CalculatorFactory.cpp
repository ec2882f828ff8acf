// Which procedure serves each calculator and validator entry of the list.
#include "calculators/CaliforniaCalculator.h"
#include "calculators/ColoradoCalculator.h"
#include "calculators/NevadaCalculator.h"
#include "calculators/WashingtonCalculator.h"
#include "screens/Calculator.h"
#include "screens/EntryTable.h"

namespace zarn {

// Gives a new calculator that the caller owns, or null for an unknown text, an information entry
// or a code not listed here. RunCalculator does nothing on null.
std::unique_ptr<Calculator> MakeCalculator(const std::string& listText) {
  const Entry* entry = FindEntry(listText);
  if (entry == nullptr || entry->kind == EntryKind::Information) return nullptr;
  // The first two characters of the data file name choose the class: "WA.DAT" gives "WA".
  const std::string code = std::string(entry->datFile).substr(0, 2);
  if (code == "WA") return std::make_unique<WashingtonCalculator>();
  if (code == "CO") return std::make_unique<ColoradoCalculator>();
  if (code == "CA") return std::make_unique<CaliforniaCalculator>();
  if (code == "NV") return std::make_unique<NevadaCalculator>();
  return nullptr;
}

}  // namespace zarn
