#include "engine/CalculatorRegistry.h"

#include "calculators/CaliforniaCalculator.h"
#include "calculators/ColoradoCalculator.h"
#include "calculators/MissouriCalculator.h"
#include "calculators/NevadaCalculator.h"
#include "calculators/NewHampshireCalculator.h"
#include "calculators/SoundexDateCalculator.h"
#include "calculators/ThreeStateCalculator.h"
#include "calculators/WashingtonCalculator.h"
#include "validators/CardValidator.h"
#include "validators/SinValidator.h"

namespace zarn {

std::unique_ptr<Calculator> MakeCalculator(const Entry& entry, const std::string& dataDir,
                                           CalculatorOptions options) {
  if (entry.kind == EntryKind::Information) return nullptr;
  const std::string code = std::string(entry.datFile).substr(0, 2);
  if (entry.kind == EntryKind::Validator) {
    if (code == "SI") return std::make_unique<SinValidator>();
    return std::make_unique<CardValidator>(entry);
  }
  if (code == "FL" || code == "IL" || code == "WI") return std::make_unique<SoundexDateCalculator>(entry);
  if (code == "MD" || code == "MI" || code == "MN")
    return std::make_unique<ThreeStateCalculator>(entry, dataDir, options);
  if (code == "MO") return std::make_unique<MissouriCalculator>(entry);
  if (code == "NH") return std::make_unique<NewHampshireCalculator>();
  if (code == "WA") return std::make_unique<WashingtonCalculator>();
  if (code == "CO") return std::make_unique<ColoradoCalculator>();
  if (code == "CA") return std::make_unique<CaliforniaCalculator>(dataDir);
  if (code == "NV") return std::make_unique<NevadaCalculator>();
  return nullptr;
}

std::unique_ptr<Calculator> MakeCalculator(const std::string& listText, const std::string& dataDir,
                                           CalculatorOptions options) {
  const Entry* entry = FindEntry(listText);
  if (entry == nullptr) return nullptr;
  return MakeCalculator(*entry, dataDir, options);
}

}  // namespace zarn
