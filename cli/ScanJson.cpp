#include "cli/ScanJson.h"

#include <charconv>

#include "base/Json.h"
#include "cli/JsonHead.h"
#include "cli/ResultFormat.h"
#include "cli/TextEdge.h"
#include "cli/VerificationFormat.h"

namespace zarn {
namespace {

void AppendNumber(std::string& out, long n) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  out.append(digits, end);
}

// Digits of a date, with leading zeros to the width.
void AppendDigits(std::string& out, int value, int width) {
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, value < 0 ? 0 : value).ptr;
  for (auto n = static_cast<int>(end - digits); n < width; ++n) out += '0';
  out.append(digits, end);
}

void AppendStrings(std::string& out, const std::vector<std::string>& texts, bool raw) {
  out += '[';
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) out += ',';
    AppendJsonText(out, texts[i], raw);
  }
  out += ']';
}

void AppendCheck(std::string& out, const ScanCheck& check, bool raw) {
  out += "{\"name\":";
  AppendJsonText(out, check.name, raw);
  out += ",\"verdict\":\"";
  out += ScanOutcome(check.verdict);
  out += "\",\"reason\":";
  AppendJsonText(out, check.reason, raw);
  out += ",\"parts\":[";
  for (std::size_t i = 0; i < check.parts.size(); ++i) {
    const PartCheck& part = check.parts[i];
    if (i > 0) out += ',';
    out += "{\"part\":";
    AppendJsonText(out, part.part, raw);
    out += ",\"given\":";
    AppendJsonText(out, part.given, raw);
    out += ",\"computed\":";
    AppendJsonText(out, part.computed, raw);
    out += ",\"result\":";
    AppendJsonString(out, PartResultName(part.result));
    out += '}';
  }
  out += "]}";
}

}  // namespace

std::string_view ScanOutcome(ScanVerdict verdict) {
  switch (verdict) {
    case ScanVerdict::Consistent:
      return "consistent";
    case ScanVerdict::Inconsistent:
      return "inconsistent";
    case ScanVerdict::CannotTell:
      break;
  }
  return "cannot-tell";
}

EntryInfo ScanEntry(const LicenceCheck& check) {
  if (check.entry.empty()) return {};
  std::optional<EntryInfo> entry = FindListEntry(check.entry);
  return entry ? *entry : EntryInfo{};
}

void AppendJsonDate(std::string& out, const CardDate& date) {
  if (!date.Known()) {
    out += "null";
    return;
  }
  out += '"';
  AppendDigits(out, date.year, 4);
  out += '-';
  AppendDigits(out, date.month, 2);
  out += '-';
  AppendDigits(out, date.day, 2);
  out += '"';
}

void AppendScanJson(std::string& out, const EntryInfo& entry, const Payload& payload,
                    const LicenceCheck& check, std::string_view file, bool raw, long line) {
  const std::string_view outcome = ScanOutcome(check.verdict);
  AppendJsonHead(out, entry, check.verdict == ScanVerdict::Consistent, outcome, line);
  if (check.verdict != ScanVerdict::Consistent) {
    AppendJsonKey(out, "reason");
    AppendJsonText(out, check.reason, raw);
  }
  if (!file.empty()) {
    // The name as it was given on the command line or in the list: outside
    // text already.
    AppendJsonKey(out, "file");
    AppendJsonString(out, EchoedOutsideText(file, raw));
  }
  out += ",\"verdict\":\"";
  out += outcome;
  out += "\",\"iin\":";
  AppendJsonText(out, payload.iin, raw);
  AppendJsonKey(out, "jurisdiction");
  if (check.jurisdiction.empty()) {
    out += "null";
  } else {
    AppendJsonText(out, check.jurisdiction, raw);
  }
  AppendJsonKey(out, "file-type");
  AppendJsonText(out, payload.fileType, raw);
  AppendJsonKey(out, "version");
  AppendNumber(out, payload.version);
  AppendJsonKey(out, "jurisdiction-version");
  AppendNumber(out, payload.jurisdictionVersion);
  AppendJsonKey(out, "license-number");
  AppendJsonText(out, payload.licenceNumber, raw);

  out += ",\"holder\":{\"last-name\":";
  AppendJsonText(out, payload.lastName, raw);
  out += ",\"first-name\":";
  AppendJsonText(out, payload.firstName, raw);
  out += ",\"middle-name\":";
  AppendJsonText(out, payload.middleName, raw);
  out += ",\"last-name-truncated\":";
  AppendJsonBool(out, payload.lastNameTruncated);
  out += ",\"first-name-truncated\":";
  AppendJsonBool(out, payload.firstNameTruncated);
  out += ",\"middle-name-truncated\":";
  AppendJsonBool(out, payload.middleNameTruncated);
  out += ",\"sex\":";
  if (payload.sex == 'M' || payload.sex == 'F') {
    out += '"';
    out += payload.sex;
    out += '"';
  } else {
    out += "null";
  }
  out += ",\"date-of-birth\":";
  AppendJsonDate(out, payload.birthDate);
  out += "},\"dates\":{\"date-of-birth\":";
  AppendJsonDate(out, payload.birthDate);
  out += ",\"issue-date\":";
  AppendJsonDate(out, payload.issueDate);
  out += ",\"expiry-date\":";
  AppendJsonDate(out, payload.expiryDate);
  out += "},\"address-jurisdiction\":";
  AppendJsonText(out, payload.jurisdictionCode, raw);

  out += ",\"checks\":[";
  for (std::size_t i = 0; i < check.checks.size(); ++i) {
    if (i > 0) out += ',';
    AppendCheck(out, check.checks[i], raw);
  }
  out += "],\"warnings\":";
  AppendStrings(out, check.warnings, raw);

  out += ",\"subfiles\":[";
  for (std::size_t i = 0; i < payload.subfiles.size(); ++i) {
    const PayloadSubfile& subfile = payload.subfiles[i];
    if (i > 0) out += ',';
    out += "{\"type\":";
    AppendJsonText(out, subfile.type, raw);
    out += ",\"offset\":";
    AppendNumber(out, subfile.offset);
    out += ",\"length\":";
    AppendNumber(out, subfile.length);
    out += '}';
  }
  out += "],\"elements\":[";
  for (std::size_t i = 0; i < payload.elements.size(); ++i) {
    const PayloadElement& element = payload.elements[i];
    if (i > 0) out += ',';
    out += "{\"id\":";
    AppendJsonText(out, element.id, raw);
    out += ",\"name\":";
    if (const char* name = ElementName(element.id); name != nullptr) {
      AppendJsonString(out, name);
    } else {
      out += "null";
    }
    out += ",\"value\":";
    AppendJsonText(out, element.value, raw);
    out += ",\"subfile\":";
    AppendJsonText(out, element.subfile, raw);
    out += '}';
  }
  out += "]}";
}

void AppendScanRefusedJson(std::string& out, long line, std::string_view input, std::string_view reason) {
  AppendJsonHead(out, EntryInfo{}, false, kBadInputOutcome, line);
  out += ",\"input\":";
  AppendJsonString(out, input);
  out += '}';
  AppendErrorColumn(out, reason, true);
}

}  // namespace zarn
