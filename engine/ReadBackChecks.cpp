#include "engine/ReadBackChecks.h"

#include <cstdio>
#include <string_view>

#include "engine/DecoderRegistry.h"

namespace zarn {
namespace {

std::string Digits(std::string_view text) {
  std::string digits;
  for (const char c : text) {
    if (c >= '0' && c <= '9') digits += c;
  }
  return digits;
}

// The decoder's reason without the marker the screen would show after it:
// "no year of issue is known for numbers beginning with '1'".
std::string WithoutMarker(const std::string& reason) {
  const std::size_t open = reason.rfind(" (");
  if (open != std::string::npos && !reason.empty() && reason.back() == ')') return reason.substr(0, open);
  return reason;
}

}  // namespace

ReadBackChecks::ReadBackChecks(const Entry& entry, const std::string& dataDir)
    : nevada_(std::string_view(entry.datFile) == "NV.DAT"), decoder_(MakeDecoder(entry, dataDir)) {
  if (decoder_ == nullptr) {
    fileError_ = std::string(entry.text) + " numbers cannot be read back";
    return;
  }
  fileError_ = decoder_->Open();
}

void ReadBackChecks::Check(const Payload& payload, ScanCheckList& checks) {
  const bool decoded = !payload.licenceNumber.empty() && fileError_.empty() &&
                       (decoder_->DecodeInto(payload.licenceNumber, decoded_), decoded_.Ok());
  const auto cannotTell = [&](ScanCheck& check) {
    check.verdict = ScanVerdict::CannotTell;
    if (!fileError_.empty()) {
      check.reason = fileError_;
    } else if (payload.licenceNumber.empty()) {
      check.reason = "the card gives no licence number";
    } else {
      check.reason = nevada_ ? "the number tells no year of birth: " : "the number tells no year of issue: ";
      check.reason += WithoutMarker(decoded_.reason);
    }
  };
  char text[96];

  if (!nevada_) {
    ScanCheck& check = checks.Next("year of issue");
    if (!decoded) return cannotTell(check);
    if (!payload.issueDate.Known()) {
      check.reason = "the card gives no issue date";
      return;
    }
    std::snprintf(text, sizeof text, "%04d", payload.issueDate.year);
    const bool same = decoded_.yearOfIssue == text;
    check.parts.push_back({"year of issue", decoded_.yearOfIssue, text,
                           same ? PartCheck::Result::Same : PartCheck::Result::Differs});
    check.verdict = same ? ScanVerdict::Consistent : ScanVerdict::Inconsistent;
    if (!same) {
      check.reason = "the year of issue is " + decoded_.yearOfIssue + " in the number and " + text +
                     " in the issue date";
    }
    return;
  }

  ScanCheck& year = checks.Next("year of birth");
  if (!decoded) {
    cannotTell(year);
  } else if (!payload.birthDate.Known()) {
    year.reason = "the card gives no birth date";
  } else {
    std::snprintf(text, sizeof text, "%02d", payload.birthDate.year % 100);
    const bool same = decoded_.birthYear == text;
    year.parts.push_back({"year of birth", decoded_.birthYear, text,
                          same ? PartCheck::Result::Same : PartCheck::Result::Differs});
    year.verdict = same ? ScanVerdict::Consistent : ScanVerdict::Inconsistent;
    if (!same) {
      year.reason =
          "the year of birth is " + decoded_.birthYear + " in the number and " + text + " in the birth date";
    }
  }

  const PayloadElement* ssn = payload.Find("DBK");
  if (ssn == nullptr) return;
  ScanCheck& check = checks.Next("social security number");
  const std::string card = Digits(ssn->value);
  if (!decoded) return cannotTell(check);
  if (card.size() != 9) {
    check.reason = "the card's Social Security number (DBK) '" + ssn->value + "' is not 9 digits";
    return;
  }
  const std::string inNumber = Digits(decoded_.socialSecurityNumber);
  const bool same = inNumber == card;
  check.parts.push_back({"social security number", inNumber, card,
                         same ? PartCheck::Result::Same : PartCheck::Result::Differs});
  check.verdict = same ? ScanVerdict::Consistent : ScanVerdict::Inconsistent;
  if (!same)
    check.reason = "the Social Security number is " + inNumber + " in the number and " + card + " in DBK";
}

}  // namespace zarn
