// How batch --mode scan writes a card as one CSV row: the line of the list,
// the issuer's jurisdiction, the number, the verdict and why, and a column
// for the verdict of each check.
#pragma once

#include <zarn/scan.h>
#include <zarn/zarn.h>

#include <string>
#include <string_view>

namespace zarn {

// The header line, with its line end.
inline constexpr char kScanCsvHeader[] =
    "line,entry,code,iin,license-number,verdict,reason,holder,year-of-issue,year-of-birth,"
    "social-security-number,formats,birth-date,issue-date,expiry-date,jurisdiction\n";

// The columns after "reason": one per check, by the check's name with
// hyphens for blanks; a check the card did not get leaves its column empty.
inline constexpr std::size_t kScanCsvCheckColumns = 9;

// One row with its line end: the verdicts by their JSON names
// ("consistent", "inconsistent", "cannot-tell").
void AppendScanCsv(std::string& out, long line, const EntryInfo& entry, const Payload& payload,
                   const LicenceCheck& check, bool raw);

// The row of a line left out (--keep-refused): its line and empty columns,
// with a line end; the error column goes after it.
void AppendScanRefusedCsv(std::string& out, long line);

}  // namespace zarn
