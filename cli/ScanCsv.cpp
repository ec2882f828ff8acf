#include "cli/ScanCsv.h"

#include <array>
#include <charconv>

#include "cli/ScanJson.h"
#include "cli/TextEdge.h"

namespace zarn {
namespace {

// The checks in the order of their columns.
constexpr std::array<std::string_view, kScanCsvCheckColumns> kCheckColumns = {
    "holder",     "year of issue", "year of birth", "social security number", "formats",
    "birth date", "issue date",    "expiry date",   "jurisdiction",
};

void AppendLine(std::string& out, long line) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, line).ptr;
  out.append(digits, end);
}

}  // namespace

void AppendScanCsv(std::string& out, long line, const EntryInfo& entry, const Payload& payload,
                   const LicenceCheck& check, bool raw) {
  AppendLine(out, line);
  out += ',';
  AppendCsvText(out, entry.listText, raw);
  out += ',';
  AppendCsvText(out, entry.code, raw);
  out += ',';
  AppendCsvText(out, payload.iin, raw);
  out += ',';
  AppendCsvText(out, payload.licenceNumber, raw);
  out += ',';
  out += ScanOutcome(check.verdict);
  out += ',';
  AppendCsvText(out, check.reason, raw);
  for (const std::string_view name : kCheckColumns) {
    out += ',';
    for (const ScanCheck& c : check.checks) {
      if (c.name != name) continue;
      out += ScanOutcome(c.verdict);
      break;
    }
  }
  out += '\n';
}

void AppendScanRefusedCsv(std::string& out, long line) {
  AppendLine(out, line);
  // entry, code, iin, license-number, verdict, reason and the checks.
  out.append(6 + kScanCsvCheckColumns, ',');
  out += '\n';
}

}  // namespace zarn
