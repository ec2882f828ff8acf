#include "engine/DecoderRegistry.h"

#include "engine/JurisdictionTable.h"
#include "engine/ScreenDecoder.h"

namespace zarn {

std::unique_ptr<LicenceDecoder> MakeDecoder(const Entry& entry, const std::string& dataDir) {
  const Jurisdiction* row = FindJurisdiction(entry);
  if (row == nullptr) return nullptr;
  if (row->makeDecoder != nullptr) return row->makeDecoder(entry, dataDir);
  if (row->screenReading != ScreenReading::None) return std::make_unique<ScreenDecoder>(*row, dataDir);
  return nullptr;
}

bool HasDecoder(const Entry& entry) {
  const Jurisdiction* row = FindJurisdiction(entry);
  return row != nullptr && row->HasDecoder();
}

}  // namespace zarn
