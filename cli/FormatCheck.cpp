#include "cli/FormatCheck.h"

#include <algorithm>

#include "base/Csv.h"
#include "base/JoinedText.h"
#include "base/Json.h"
#include "calculators/LicencePositions.h"
#include "cli/LicenceJson.h"
#include "cli/TextEdge.h"

namespace zarn {
void AppendFormatCheckText(std::string& out, std::string_view entry, std::string_view number,
                           const FormatCheck& check, bool raw) {
  const JurisdictionFormatsInfo& j = *check.jurisdiction;
  // Control bytes of the number are shown escaped, so that it keeps its line.
  std::string text =
      std::string(entry) + " " + EscapedControls(number) + ": " + EscapedControls(check.shape) + "\n";
  std::size_t fitting = 0;
  for (std::size_t i = 0; i < j.formats.size(); ++i) {
    const PublishedFormatInfo& format = j.formats[i];
    fitting += check.fits[i] ? 1 : 0;
    text += std::string(check.fits[i] ? "  fits  " : "  no    ") + format.text + " [" +
            Joined(format.sources, ", ") + "]\n";
  }
  const std::size_t count = j.formats.size();
  if (count == 1) {
    text += fitting == 0 ? "Does not fit the published format.\n" : "Fits the published format.\n";
  } else if (fitting == 0) {
    text += "Fits none of the " + std::to_string(count) + " published formats.\n";
  } else {
    text += "Fits " + std::to_string(fitting) + " of " + std::to_string(count) + " published formats.\n";
  }
  text += "Sources:\n";
  for (const FormatSourceInfo& source : j.sources)
    text += "  " + source.key + ": " + source.title + ", " + source.url + "\n";
  AppendOutsideText(out, text, raw);
}

std::string_view FormatCheckOutcome(const FormatCheck& check) {
  return check.FitsAny() ? "fits" : "fits-none";
}

void AppendFormatCheckJson(std::string& out, const EntryInfo& entry, std::string_view number,
                           const FormatCheck& check, bool raw, long line) {
  const JurisdictionFormatsInfo& j = *check.jurisdiction;
  AppendLicenceJsonHead(out, entry, check.FitsAny(), FormatCheckOutcome(check), number, raw, line);
  out += ",\"shape\":";
  AppendJsonText(out, check.shape, raw);
  out += ",\"fits\":";
  out += check.FitsAny() ? "true" : "false";
  out += ",\"formats\":[";
  for (std::size_t i = 0; i < j.formats.size(); ++i) {
    const PublishedFormatInfo& format = j.formats[i];
    if (i > 0) out += ',';
    out += "{\"format\":";
    AppendJsonString(out, format.text);
    out += ",\"pattern\":";
    AppendJsonString(out, format.pattern);
    out += ",\"sources\":[";
    for (std::size_t k = 0; k < format.sources.size(); ++k) {
      if (k > 0) out += ',';
      AppendJsonString(out, format.sources[k]);
    }
    out += "],\"fits\":";
    out += check.fits[i] ? "true" : "false";
    out += '}';
  }
  out += "],\"sources\":{";
  bool first = true;
  for (const FormatSourceInfo& source : j.sources) {
    if (!first) out += ',';
    first = false;
    AppendJsonString(out, source.key);
    out += ":{\"title\":";
    AppendJsonString(out, source.title);
    out += ",\"url\":";
    AppendJsonString(out, source.url);
    out += '}';
  }
  out += "}}";
}

void AppendFormatCheckCsv(std::string& out, std::string_view number, const FormatCheck& check, bool raw) {
  AppendCsvText(out, number, raw);
  out += ',';
  AppendCsvText(out, check.shape, raw);
  out += check.FitsAny() ? ",yes," : ",no,";
  // The texts of the fitting formats, joined by "; ": one field, quoted as
  // a whole when a text needs it.
  const std::size_t start = out.size();
  bool first = true;
  for (std::size_t i = 0; i < check.fits.size(); ++i) {
    if (!check.fits[i]) continue;
    if (!first) out += "; ";
    first = false;
    out += check.jurisdiction->formats[i].text;
  }
  if (CsvNeedsQuotes(std::string_view(out).substr(start))) {
    const std::string texts = out.substr(start);
    out.resize(start);
    AppendCsvField(out, texts);
  }
  out += '\n';
}

}  // namespace zarn
