#include "cli/ScanText.h"

#include "cli/TextEdge.h"
#include "engine/ScanReport.h"

namespace zarn {

void AppendScanText(std::string& out, const Payload& payload, const LicenceCheck& check, bool raw) {
  std::string text;
  for (const std::string& line : ScanReportLines(payload, check)) {
    // A text of the card that still held a control byte keeps its line.
    text += EscapedControls(line);
    text += '\n';
  }
  AppendOutsideText(out, text, raw);
}

}  // namespace zarn
