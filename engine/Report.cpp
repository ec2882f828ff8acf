#include "engine/Report.h"

namespace zarn {

std::string BuildReportBlock(const std::string& title, const std::vector<std::string>& lines) {
  std::string block = "\n\r" + title + "\n";
  for (const std::string& line : lines) {
    block += "\n\r";
    block += line;
  }
  block += "\n\n\r";
  block += "END " + title;
  block += '\r';
  block += std::string(kReportRuleLength, '=');
  return block;
}

std::string BuildReport(const EntryFields& form) {
  std::vector<std::string> lines;
  for (int i = 0; i < kFieldCount; ++i) {
    if (!form.LabelVisible(i)) continue;
    const std::string caption = form.Label(i).substr(0, kReportCaptionWidth);
    lines.push_back(std::string(kReportCaptionWidth - caption.size(), ' ') + caption + ' ' + form.Text(i));
  }
  return BuildReportBlock(form.Title(), lines);
}

}  // namespace zarn
