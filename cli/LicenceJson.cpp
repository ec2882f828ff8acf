#include "cli/LicenceJson.h"

#include "base/Json.h"
#include "cli/TextEdge.h"

namespace zarn {

void AppendLicenceJsonHead(std::string& out, std::string_view entry, std::string_view number, bool raw,
                           long line) {
  out += '{';
  if (line > 0) out += "\"line\":" + std::to_string(line) + ",";
  out += "\"entry\":";
  AppendJsonString(out, entry);
  out += ",\"license-number\":";
  AppendJsonText(out, number, raw);
}

}  // namespace zarn
