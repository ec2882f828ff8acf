#include "engine/ScanReport.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace zarn {
namespace {

constexpr std::string_view kCheckIndent = "  ";
constexpr std::string_view kDetailIndent = "    ";

std::string Caption(std::string_view caption) {
  std::string text(caption);
  text.resize(kScanCaptionWidth, ' ');
  return text;
}

void Add(std::vector<std::string>& lines, std::vector<std::string> more) {
  for (std::string& line : more) lines.push_back(std::move(line));
}

// A caption and its value, the value wrapped under itself.
void AddItem(std::vector<std::string>& lines, std::string_view caption, std::string_view value) {
  Add(lines, WrapScanText(Caption(caption), std::string(kScanCaptionWidth, ' '), value));
}

std::string NameText(const std::string& name, bool truncated) {
  if (name.empty()) return "not given";
  return truncated ? name + " (truncated)" : name;
}

std::string PartLine(const PartCheck& part) {
  std::string line = part.part + ": ";
  line += part.given.empty() ? std::string("nothing") : part.given;
  line += " in the number";
  if (part.result != PartCheck::Result::NotComputed) {
    line += ", ";
    line += part.computed.empty() ? std::string("nothing") : part.computed;
    line += " from the card";
  }
  line += " (";
  line += PartResultText(part.result);
  line += ')';
  return line;
}

}  // namespace

std::string ScanDateText(const CardDate& date) {
  if (!date.Known()) return "not given";
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

std::vector<std::string> WrapScanText(std::string_view first, std::string_view indent, std::string_view text,
                                      std::size_t width) {
  std::vector<std::string> lines;
  std::string line(first);
  std::size_t lead = line.size();  // where the words of this line start
  bool wordOnLine = false;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && text[at] == ' ') ++at;
    if (at >= text.size()) break;
    std::size_t end = text.find(' ', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view word = text.substr(at, end - at);
    at = end;
    while (!word.empty()) {
      const std::size_t need = word.size() + (wordOnLine ? 1 : 0);
      if (line.size() + need <= width) {
        if (wordOnLine) line += ' ';
        line += word;
        wordOnLine = true;
        break;
      }
      if (wordOnLine || line.size() > lead) {
        lines.push_back(std::move(line));
        line.assign(indent);
        lead = line.size();
        wordOnLine = false;
        continue;
      }
      // A word longer than the room of a line: as much as fits.
      const std::size_t room = width > line.size() ? width - line.size() : 1;
      line += word.substr(0, room);
      word.remove_prefix(std::min(room, word.size()));
      lines.push_back(std::move(line));
      line.assign(indent);
      lead = line.size();
    }
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  if (!line.empty() || lines.empty()) lines.push_back(std::move(line));
  return lines;
}

std::vector<std::string> ScanReportLines(const Payload& payload, const LicenceCheck& check) {
  std::vector<std::string> lines;
  if (check.payloadError || check.fileError || !payload.Ok()) {
    AddItem(lines,
            check.fileError ? "Data file:" : "Payload:", check.reason.empty() ? payload.error : check.reason);
    AddItem(lines, "Verdict:", ScanVerdictName(check.verdict));
    return lines;
  }
  std::string issuer;
  if (check.entry.empty()) {
    issuer = "none, IIN " + (payload.iin.empty() ? std::string("not given") : payload.iin);
  } else {
    issuer = check.jurisdiction + " (" + check.entry + "), IIN " + payload.iin;
  }
  AddItem(lines, "Jurisdiction:", issuer);
  AddItem(lines, "Last name:", NameText(payload.lastName, payload.lastNameTruncated));
  AddItem(lines, "First name:", NameText(payload.firstName, payload.firstNameTruncated));
  AddItem(lines, "Middle name:", NameText(payload.middleName, payload.middleNameTruncated));
  AddItem(lines, "Birth date:", ScanDateText(payload.birthDate));
  AddItem(lines, "Sex:", payload.sex == 'M' ? "M" : payload.sex == 'F' ? "F" : "not given");
  AddItem(lines, "Number:", payload.licenceNumber.empty() ? std::string("not given") : payload.licenceNumber);
  AddItem(lines, "Issue date:", ScanDateText(payload.issueDate));
  AddItem(lines, "Expiry date:", ScanDateText(payload.expiryDate));
  char card[64];
  std::snprintf(card, sizeof card, "version %02d, jurisdiction version %02d", payload.version,
                payload.jurisdictionVersion);
  AddItem(lines, "Card:", card);

  lines.emplace_back("Checks:");
  for (const ScanCheck& c : check.checks) {
    Add(lines,
        WrapScanText(std::string(kCheckIndent), kDetailIndent, c.name + ": " + ScanVerdictName(c.verdict)));
    if (!c.reason.empty())
      Add(lines, WrapScanText(kDetailIndent, std::string(kDetailIndent) + "  ", c.reason));
    for (const PartCheck& part : c.parts)
      Add(lines, WrapScanText(kDetailIndent, std::string(kDetailIndent) + "  ", PartLine(part)));
  }
  if (!check.warnings.empty()) {
    lines.emplace_back("Warnings:");
    for (const std::string& warning : check.warnings)
      Add(lines, WrapScanText(kCheckIndent, kDetailIndent, warning));
  }
  std::string verdict = ScanVerdictName(check.verdict);
  if (!check.reason.empty()) verdict += ": " + check.reason;
  AddItem(lines, "Verdict:", verdict);
  return lines;
}

}  // namespace zarn
