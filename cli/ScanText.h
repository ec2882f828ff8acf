// How zarn scan writes a card as text: the lines of the scan report (the
// holder, the number, each check with its verdict, the warnings, the
// verdict), as the scan screen shows them.
#pragma once

#include <zarn/scan.h>

#include <string>

namespace zarn {

// Appends the report's lines, each with a line end, as outside text.
void AppendScanText(std::string& out, const Payload& payload, const LicenceCheck& check, bool raw);

}  // namespace zarn
