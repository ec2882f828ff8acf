#include "engine/CardDateChecks.h"

#include <string>
#include <string_view>
#include <tuple>

#include "engine/ScanReport.h"

namespace zarn {
namespace {

// The check of one date: whether it is there and a real day. True when the
// date can be compared further.
bool CheckDay(const Payload& payload, const CardDate& date, const char* id, const char* what,
              ScanCheck& check) {
  if (date.Known()) {
    check.verdict = ScanVerdict::Consistent;
    return true;
  }
  const PayloadElement* element = payload.Find(id);
  if (element == nullptr || element->value.empty()) {
    check.verdict = ScanVerdict::CannotTell;
    check.reason = std::string("the card gives no ") + what + " (" + id + ")";
  } else {
    check.verdict = ScanVerdict::Inconsistent;
    check.reason = std::string("the ") + what + " '" + element->value + "' (" + id + ") names no day";
  }
  return false;
}

}  // namespace

bool DateBefore(const CardDate& a, const CardDate& b) {
  return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
}

void CheckCardDates(const Payload& payload, ScanCheckList& checks) {
  ScanCheck& birth = checks.Next("birth date");
  if (CheckDay(payload, payload.birthDate, "DBB", "birth date", birth) && payload.issueDate.Known() &&
      DateBefore(payload.issueDate, payload.birthDate)) {
    birth.verdict = ScanVerdict::Inconsistent;
    birth.reason = "the birth date " + ScanDateText(payload.birthDate) + " is after the issue date " +
                   ScanDateText(payload.issueDate);
  }

  ScanCheck& issue = checks.Next("issue date");
  CheckDay(payload, payload.issueDate, "DBD", "issue date", issue);

  ScanCheck& expiry = checks.Next("expiry date");
  if (CheckDay(payload, payload.expiryDate, "DBA", "expiry date", expiry) && payload.issueDate.Known() &&
      !DateBefore(payload.issueDate, payload.expiryDate)) {
    expiry.verdict = ScanVerdict::Inconsistent;
    expiry.reason = "the expiry date " + ScanDateText(payload.expiryDate) + " is not after the issue date " +
                    ScanDateText(payload.issueDate);
  } else if (expiry.verdict == ScanVerdict::Consistent && !payload.issueDate.Known()) {
    expiry.verdict = ScanVerdict::CannotTell;
    expiry.reason = "the card gives no issue date to compare the expiry date with";
  }
}

}  // namespace zarn
