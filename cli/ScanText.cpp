#include "cli/ScanText.h"

#include "cli/TextEdge.h"

namespace zarn {

void AppendScanText(std::string& out, const Payload& payload, const LicenceCheck& check, bool raw) {
  // Until the shared report lines are in place: nothing.
  (void)out;
  (void)payload;
  (void)check;
  (void)raw;
}

}  // namespace zarn
