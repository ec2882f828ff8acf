#include "cli/VerificationFormat.h"

#include "base/ByteScan.h"
#include "base/Csv.h"
#include "base/JoinedText.h"
#include "base/Json.h"
#include "cli/LicenceJson.h"
#include "cli/TextEdge.h"

namespace zarn {
namespace {

// "birth year" gives "Birth year".
std::string Caption(std::string_view name) {
  std::string caption(name);
  if (!caption.empty() && caption[0] >= 'a' && caption[0] <= 'z')
    caption[0] = static_cast<char>(caption[0] - 'a' + 'A');
  return caption;
}

}  // namespace

std::string_view PartResultName(PartCheck::Result result) {
  switch (result) {
    case PartCheck::Result::NotGiven:
      return "not-given";
    case PartCheck::Result::NotComputed:
      return "not-computed";
    default:
      return PartResultText(result);
  }
}

void AppendVerificationText(std::string& out, std::string_view number, const Verification& verification,
                            bool raw) {
  // Control bytes of the given number are shown escaped, so that each part
  // keeps its line.
  std::string text = "License Number: " + EscapedControls(number) +
                     "\nComputed: " + EscapedControls(verification.computed) + "\n";
  if (!verification.reason.empty()) {
    text += "Match: no (" + EscapedControls(verification.reason) + ")\n";
    AppendOutsideText(out, text, raw);
    return;
  }
  for (const PartCheck& shown : verification.parts) {
    PartCheck part = shown;
    part.given = EscapedControls(part.given);
    part.computed = EscapedControls(part.computed);
    text += Caption(part.part) + ": " + PartResultText(part.result);
    switch (part.result) {
      case PartCheck::Result::Same:
        text += " (" + part.given + ")";
        break;
      case PartCheck::Result::NotComputed:
        if (!part.given.empty()) text += " (given " + part.given + ")";
        break;
      case PartCheck::Result::Missing:
        text += " (computed " + part.computed + ")";
        break;
      default:
        text += " (given " + part.given + ", computed " +
                (part.computed.empty() ? "nothing" : part.computed) + ")";
        break;
    }
    text += '\n';
  }
  text += verification.match ? std::string("Match: yes\n")
                             : "Match: no (differs: " + Joined(verification.Differing(), ", ") + ")\n";
  AppendOutsideText(out, text, raw);
}

std::string_view VerificationOutcome(const Verification& verification) {
  if (!verification.reason.empty()) return "no-number";
  return verification.match ? "match" : "mismatch";
}

void AppendVerificationJson(std::string& out, const EntryInfo& entry, std::string_view number,
                            const Verification& verification, bool raw, long line) {
  AppendLicenceJsonHead(out, entry, verification.match, VerificationOutcome(verification), number, raw, line);
  out += ",\"computed\":";
  AppendJsonText(out, verification.computed, raw);
  out += ",\"match\":";
  out += verification.match ? "true" : "false";
  if (!verification.reason.empty()) {
    out += ",\"reason\":";
    AppendJsonText(out, verification.reason, raw);
    out += '}';
    return;
  }
  out += ",\"parts\":[";
  for (std::size_t i = 0; i < verification.parts.size(); ++i) {
    const PartCheck& part = verification.parts[i];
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
  out += "],\"differs\":[";
  const std::vector<std::string> differing = verification.Differing();
  for (std::size_t i = 0; i < differing.size(); ++i) {
    if (i > 0) out += ',';
    AppendJsonText(out, differing[i], raw);
  }
  out += "]}";
}

void AppendVerificationCsv(std::string& out, const Verification& verification, bool raw) {
  out += ',';
  AppendCsvText(out, verification.computed, raw);
  out += verification.match ? ",yes," : ",no,";
  if (!verification.reason.empty()) {
    AppendCsvText(out, verification.reason, raw);
    return;
  }
  // The names of the parts that differ, joined by ';': one field, quoted
  // as a whole when a name needs it.
  const std::size_t start = out.size();
  bool plain = true;
  bool first = true;
  for (const PartCheck& part : verification.parts) {
    if (part.result == PartCheck::Result::Same || part.result == PartCheck::Result::NotComputed) continue;
    if (!first) out += ';';
    first = false;
    out += part.part;
    plain = plain && bytescan::AllPrintableExcept<',', '"'>(part.part);
  }
  if (!plain) {
    const std::string differs = out.substr(start);
    out.resize(start);
    AppendCsvField(out, OutsideText(differs, raw));
  }
}

}  // namespace zarn
