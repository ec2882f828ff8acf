#include "cli/JsonHead.h"

#include <charconv>

#include "base/Json.h"

namespace zarn {

void AppendJsonHead(std::string& out, const EntryInfo& entry, bool ok, std::string_view outcome, long line) {
  out += '{';
  if (line > 0) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, line).ptr;
    out += "\"line\":";
    out.append(digits, end);
    out += ',';
  }
  out += "\"entry\":";
  AppendJsonString(out, entry.listText);
  out += ",\"code\":";
  AppendJsonString(out, entry.code);
  out += ",\"ok\":";
  AppendJsonBool(out, ok);
  out += ",\"outcome\":\"";
  out += outcome;
  out += '"';
}

void AppendJsonKey(std::string& out, std::string_view key) {
  out += ",\"";
  out += key;
  out += "\":";
}

void AppendJsonBool(std::string& out, bool value) { out += value ? "true" : "false"; }

}  // namespace zarn
