#include "engine/Report.h"

namespace zarn {

std::string BuildReport(const EntryFields& form) {
  const std::string title = form.Title();
  std::string block = "\n\r" + title + "\n";
  for (int i = 0; i < kFieldCount; ++i) {
    if (!form.LabelVisible(i)) continue;
    std::string caption = form.Label(i).substr(0, kReportCaptionWidth);
    block += "\n\r";
    block += std::string(kReportCaptionWidth - caption.size(), ' ') + caption;
    block += ' ';
    block += form.Text(i);
  }
  block += "\n\n\r";
  block += "END " + title;
  block += '\r';
  block += std::string(kReportRuleLength, '=');
  return block;
}

}  // namespace zarn
