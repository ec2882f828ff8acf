#include "engine/JurisdictionCheck.h"

#include <string>

namespace zarn {

void CheckJurisdiction(const Payload& payload, std::string_view code, std::string_view sourcesCode,
                       std::string_view name, std::string_view unknown, ScanCheck& check) {
  check.verdict = ScanVerdict::CannotTell;
  if (code.empty()) {
    check.reason.assign(unknown);
    return;
  }
  const std::string& given = payload.jurisdictionCode;
  if (given.empty()) {
    check.reason.assign("the card gives no jurisdiction (DAJ)");
    return;
  }
  if (given == code || given == sourcesCode) {
    check.verdict = ScanVerdict::Consistent;
    return;
  }
  check.verdict = ScanVerdict::Inconsistent;
  check.reason =
      "the IIN " + payload.iin + " is " + std::string(name) + "'s and the card gives " + given + " (DAJ)";
}

}  // namespace zarn
