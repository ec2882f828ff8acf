#include "cli/FormatCheck.h"

#include <algorithm>

#include "base/Csv.h"
#include "base/JoinedText.h"
#include "base/Json.h"
#include "calculators/LicencePositions.h"
#include "cli/LicenceJson.h"
#include "cli/TextEdge.h"

namespace zarn {
namespace {

// The keys of the sources that the jurisdiction's formats name, in the
// order they are first named.
std::vector<std::string> NamedSources(const JurisdictionFormats& jurisdiction) {
  std::vector<std::string> keys;
  for (const PublishedFormat& format : jurisdiction.formats) {
    for (const std::string& key : format.sources) {
      if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
    }
  }
  return keys;
}

}  // namespace

bool FormatCheck::FitsAny() const { return std::find(fits.begin(), fits.end(), true) != fits.end(); }

FormatCheck CheckFormats(const JurisdictionFormats& jurisdiction, std::string_view number) {
  FormatCheck check;
  check.jurisdiction = &jurisdiction;
  check.positions = LicencePositions(number);
  for (const PublishedFormat& format : jurisdiction.formats)
    check.fits.push_back(format.pattern.Fits(check.positions));
  return check;
}

void AppendFormatCheckText(std::string& out, const LicenceFormatTable& table, std::string_view entry,
                           std::string_view number, const FormatCheck& check, bool raw) {
  const JurisdictionFormats& j = *check.jurisdiction;
  // Control bytes of the number are shown escaped, so that it keeps its line.
  std::string text = std::string(entry) + " " + EscapedControls(number) + ": " +
                     EscapedControls(NumberShape(check.positions)) + "\n";
  std::size_t fitting = 0;
  for (std::size_t i = 0; i < j.formats.size(); ++i) {
    const PublishedFormat& format = j.formats[i];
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
  for (const std::string& key : NamedSources(j)) {
    const FormatSource* source = table.Source(key);
    text += "  " + key + ": " + source->title + ", " + source->url + "\n";
  }
  AppendOutsideText(out, text, raw);
}

void AppendFormatCheckJson(std::string& out, const LicenceFormatTable& table, std::string_view entry,
                           std::string_view number, const FormatCheck& check, bool raw, long line) {
  const JurisdictionFormats& j = *check.jurisdiction;
  AppendLicenceJsonHead(out, entry, number, raw, line);
  out += ",\"shape\":";
  AppendJsonText(out, NumberShape(check.positions), raw);
  out += ",\"fits\":";
  out += check.FitsAny() ? "true" : "false";
  out += ",\"formats\":[";
  for (std::size_t i = 0; i < j.formats.size(); ++i) {
    const PublishedFormat& format = j.formats[i];
    if (i > 0) out += ',';
    out += "{\"format\":";
    AppendJsonString(out, format.text);
    out += ",\"pattern\":";
    AppendJsonString(out, format.patternText);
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
  for (const std::string& key : NamedSources(j)) {
    const FormatSource* source = table.Source(key);
    if (!first) out += ',';
    first = false;
    AppendJsonString(out, key);
    out += ":{\"title\":";
    AppendJsonString(out, source->title);
    out += ",\"url\":";
    AppendJsonString(out, source->url);
    out += '}';
  }
  out += "}}";
}

void AppendFormatCheckCsv(std::string& out, std::string_view number, const FormatCheck& check, bool raw) {
  AppendCsvField(out, OutsideText(number, raw));
  out += ',';
  AppendCsvField(out, OutsideText(NumberShape(check.positions), raw));
  out += check.FitsAny() ? ",yes," : ",no,";
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < check.fits.size(); ++i) {
    if (check.fits[i]) texts.push_back(check.jurisdiction->formats[i].text);
  }
  AppendCsvField(out, Joined(texts, "; "));
  out += '\n';
}

}  // namespace zarn
