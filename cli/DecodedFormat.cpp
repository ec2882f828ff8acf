#include "cli/DecodedFormat.h"

#include <vector>

#include "base/Csv.h"
#include "base/JoinedText.h"
#include "base/Json.h"
#include "cli/LicenceJson.h"
#include "cli/TextEdge.h"

namespace zarn {
namespace {

struct Item {
  unsigned part;
  const char* key;
  const char* caption;
};

// In the order the output gives them.
constexpr Item kItems[] = {
    {kDecodedLastNameCode, "last-name-code", "Last-Name Code"},
    {kDecodedFirstNames, "first-names", "First Names"},
    {kDecodedMiddleInitials, "middle-initials", "Middle Initials"},
    {kDecodedMiddleNames, "middle-names", "Middle Names"},
    {kDecodedBirthYear, "birth-year", "Birth Year"},
    {kDecodedBirthMonth, "birth-month", "Birth Month"},
    {kDecodedBirthDay, "birth-day", "Birth Day"},
    {kDecodedSex, "sex", "Sex"},
    {kDecodedLetters, "letters", "Letters"},
    {kDecodedUnknown, "unknown", "Unknown"},
    {kDecodedYearOfIssue, "year-of-issue", "Year of Issue"},
    {kDecodedSocialSecurityNumber, "social-security-number", "Social Security Number"},
};

const std::vector<std::string>* ListOf(unsigned part, const DecodedLicence& decoded) {
  switch (part) {
    case kDecodedFirstNames:
      return &decoded.firstNames;
    case kDecodedMiddleInitials:
      return &decoded.middleInitials;
    case kDecodedMiddleNames:
      return &decoded.middleNames;
    default:
      return nullptr;
  }
}

// The text of a single item (not a list, not the unknown positions).
std::string ValueOf(unsigned part, const DecodedLicence& decoded) {
  switch (part) {
    case kDecodedLastNameCode:
      return decoded.lastNameCode;
    case kDecodedBirthYear:
      return decoded.birthYear;
    case kDecodedBirthMonth:
      return std::to_string(decoded.birthMonth);
    case kDecodedBirthDay:
      return std::to_string(decoded.birthDay);
    case kDecodedSex:
      return decoded.sex == 0 ? std::string() : std::string(1, decoded.sex);
    case kDecodedLetters:
      return decoded.letters;
    case kDecodedYearOfIssue:
      return decoded.yearOfIssue;
    case kDecodedSocialSecurityNumber:
      return decoded.socialSecurityNumber;
    default:
      return {};
  }
}

}  // namespace

void AppendDecodedText(std::string& out, std::string_view number, const DecodedLicence& decoded, bool raw) {
  // The number and what is read from it are shown with their control
  // bytes escaped, so that each item keeps its line.
  out += "License Number: ";
  AppendOutsideText(out, EscapedControls(number), raw);
  out += '\n';
  if (!decoded.Ok()) {
    out += "Reason: ";
    AppendOutsideText(out, EscapedControls(decoded.reason), raw);
    out += '\n';
    return;
  }
  for (const Item& item : kItems) {
    if ((decoded.parts & item.part) == 0) continue;
    std::string text;
    if ((decoded.unknownItems & item.part) != 0) {
      text = "unknown";
    } else if (const std::vector<std::string>* list = ListOf(item.part, decoded)) {
      text = list->empty() ? "none" : Joined(*list, ", ");
    } else if (item.part == kDecodedUnknown) {
      for (const UnknownPosition& u : decoded.unknown) {
        if (!text.empty()) text += "; ";
        text += "position " + std::to_string(u.position) + " (" + u.meaning + ")";
        text += u.text.empty() ? std::string(", not given") : ": " + u.text;
      }
      if (text.empty()) text = "none";
    } else {
      text = ValueOf(item.part, decoded);
    }
    out += item.caption;
    out += ": ";
    AppendOutsideText(out, EscapedControls(text), raw);
    out += '\n';
  }
}

void AppendDecodedJson(std::string& out, std::string_view entry, std::string_view number,
                       const DecodedLicence& decoded, bool raw, long line) {
  AppendLicenceJsonHead(out, entry, number, raw, line);
  if (!decoded.Ok()) {
    out += ",\"reason\":";
    AppendJsonText(out, decoded.reason, raw);
    out += '}';
    return;
  }
  for (const Item& item : kItems) {
    if ((decoded.parts & item.part) == 0) continue;
    out += ",\"";
    out += item.key;
    out += "\":";
    if ((decoded.unknownItems & item.part) != 0) {
      out += "null";
    } else if (const std::vector<std::string>* list = ListOf(item.part, decoded)) {
      out += '[';
      for (std::size_t i = 0; i < list->size(); ++i) {
        if (i > 0) out += ',';
        AppendJsonText(out, (*list)[i], raw);
      }
      out += ']';
    } else if (item.part == kDecodedUnknown) {
      out += '[';
      for (std::size_t i = 0; i < decoded.unknown.size(); ++i) {
        const UnknownPosition& u = decoded.unknown[i];
        if (i > 0) out += ',';
        out += "{\"position\":" + std::to_string(u.position) + ",\"meaning\":";
        AppendJsonText(out, u.meaning, raw);
        out += ",\"text\":";
        AppendJsonText(out, u.text, raw);
        out += '}';
      }
      out += ']';
    } else if (item.part == kDecodedBirthMonth || item.part == kDecodedBirthDay) {
      out += ValueOf(item.part, decoded);
    } else {
      AppendJsonText(out, ValueOf(item.part, decoded), raw);
    }
  }
  out += '}';
}

void AppendDecodedCsvHeader(std::string& out, unsigned parts) {
  out += "license-number";
  for (const Item& item : kItems) {
    if ((parts & item.part) == 0) continue;
    out += ',';
    out += item.key;
  }
  out += ",reason\n";
}

void AppendDecodedCsv(std::string& out, std::string_view number, const DecodedLicence& decoded, bool raw) {
  AppendCsvField(out, OutsideText(number, raw));
  for (const Item& item : kItems) {
    if ((decoded.parts & item.part) == 0) continue;
    out += ',';
    if (!decoded.Ok() || (decoded.unknownItems & item.part) != 0) continue;
    std::string text;
    if (const std::vector<std::string>* list = ListOf(item.part, decoded)) {
      text = Joined(*list, ";");
    } else if (item.part == kDecodedUnknown) {
      for (const UnknownPosition& u : decoded.unknown) {
        if (!text.empty()) text += ';';
        text += std::to_string(u.position);
      }
    } else {
      text = ValueOf(item.part, decoded);
    }
    AppendCsvField(out, OutsideText(text, raw));
  }
  out += ',';
  AppendCsvField(out, OutsideText(decoded.reason, raw));
  out += '\n';
}

}  // namespace zarn
