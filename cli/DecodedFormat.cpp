#include "cli/DecodedFormat.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "base/ByteScan.h"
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

// A list as one CSV field, its items joined by ';'.
void AppendCsvList(std::string& out, const std::vector<std::string>& list, bool raw) {
  const auto plain = [](const std::string& item) { return bytescan::AllPrintableExcept<',', '"'>(item); };
  if (!std::all_of(list.begin(), list.end(), plain)) {
    AppendCsvField(out, OutsideText(Joined(list, ";"), raw));
    return;
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i > 0) out += ';';
    out += list[i];
  }
}

void AppendNumber(std::string& out, int n) {
  char digits[16];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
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

std::string_view DecodedOutcome(const DecodedLicence& decoded) {
  if (!decoded.Ok()) return "bad-licence";
  return decoded.readInPart ? "partly-decoded" : "decoded";
}

void AppendDecodedJson(std::string& out, const EntryInfo& entry, std::string_view number,
                       const DecodedLicence& decoded, bool raw, long line) {
  AppendLicenceJsonHead(out, entry, decoded.Complete(), DecodedOutcome(decoded), number, raw, line);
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
  AppendCsvText(out, number, raw);
  for (const Item& item : kItems) {
    if ((decoded.parts & item.part) == 0) continue;
    out += ',';
    if (!decoded.Ok() || (decoded.unknownItems & item.part) != 0) continue;
    if (const std::vector<std::string>* list = ListOf(item.part, decoded)) {
      AppendCsvList(out, *list, raw);
    } else if (item.part == kDecodedUnknown) {
      for (std::size_t i = 0; i < decoded.unknown.size(); ++i) {
        if (i > 0) out += ';';
        AppendNumber(out, decoded.unknown[i].position);
      }
    } else if (item.part == kDecodedBirthMonth || item.part == kDecodedBirthDay) {
      AppendNumber(out, item.part == kDecodedBirthMonth ? decoded.birthMonth : decoded.birthDay);
    } else if (item.part == kDecodedSex) {
      if (decoded.sex != 0) AppendCsvText(out, std::string_view(&decoded.sex, 1), raw);
    } else {
      AppendCsvText(out, ValueOf(item.part, decoded), raw);
    }
  }
  out += ',';
  AppendCsvText(out, decoded.reason, raw);
  out += '\n';
}

}  // namespace zarn
