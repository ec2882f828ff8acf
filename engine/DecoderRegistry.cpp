#include "engine/DecoderRegistry.h"

#include "calculators/NewHampshireDecoder.h"
#include "calculators/SoundexDateDecoder.h"
#include "calculators/ThreeStateDecoder.h"
#include "engine/EntryLookup.h"
#include "engine/ScreenDecoder.h"

namespace zarn {

std::unique_ptr<LicenceDecoder> MakeDecoder(const Entry& entry, const std::string& dataDir) {
  if (entry.kind != EntryKind::Calculator) return nullptr;
  const std::string code = EntryCode(entry);
  if (code == "FL" || code == "WI" || code == "IL") return std::make_unique<SoundexDateDecoder>(entry);
  if (code == "MD" || code == "MI" || code == "MN")
    return std::make_unique<ThreeStateDecoder>(entry, dataDir);
  if (code == "NH") return std::make_unique<NewHampshireDecoder>(entry);
  if (code == "WA" || code == "CO" || code == "NV") return std::make_unique<ScreenDecoder>(entry, dataDir);
  return nullptr;
}

bool HasDecoder(const Entry& entry) {
  if (entry.kind != EntryKind::Calculator) return false;
  const std::string code = EntryCode(entry);
  for (const char* decoded : {"FL", "WI", "IL", "MD", "MI", "MN", "NH", "WA", "CO", "NV"}) {
    if (code == decoded) return true;
  }
  return false;
}

}  // namespace zarn
