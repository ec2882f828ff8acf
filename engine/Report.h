// The report block of a result: the title and every visible caption with its
// field, as the printer echo and the disk file receive it.
#pragma once

#include <string>
#include <vector>

#include "compute/EntryFields.h"

namespace zarn {

inline constexpr std::size_t kReportCaptionWidth = 26;
inline constexpr std::size_t kReportRuleLength = 66;

// LF CR, title, LF; for each visible caption LF CR, the caption right-justified
// in 26 characters (cut to 26), a blank and the field's text; LF LF CR,
// "END " and the title, CR, 66 equals signs.
std::string BuildReport(const EntryFields& form);

// The same block around lines of any text: LF CR, title, LF; LF CR before each
// line; LF LF CR, "END " and the title, CR, 66 equals signs.
std::string BuildReportBlock(const std::string& title, const std::vector<std::string>& lines);

}  // namespace zarn
