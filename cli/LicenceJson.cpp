#include "cli/LicenceJson.h"

#include "cli/JsonHead.h"
#include "cli/TextEdge.h"

namespace zarn {

void AppendLicenceJsonHead(std::string& out, const EntryInfo& entry, bool ok, std::string_view outcome,
                           std::string_view number, bool raw, long line) {
  AppendJsonHead(out, entry, ok, outcome, line);
  out += ",\"license-number\":";
  AppendJsonText(out, number, raw);
}

}  // namespace zarn
