#include "calculators/CaliforniaCalculator.h"

#include <algorithm>
#include <cerrno>
#include <new>
#include <utility>

#include "base/DosFile.h"
#include "base/ErrorText.h"
#include "compute/DataFilePath.h"
#include "compute/EntryOps.h"
#include "compute/OutcomeMarker.h"

namespace zarn {
namespace {

constexpr int kLicenceField = 1;
constexpr int kFromField = 2;
constexpr int kThroughField = 3;
constexpr std::size_t kFieldLength = SeriesRecord::kFieldLength;

// Field i of the record: characters [start, start + 8) of the line, filled
// with blanks to 8.
void FillField(SeriesRecord& record, std::size_t i, std::string_view line, std::size_t start) {
  const std::string_view part = start < line.size() ? line.substr(start, kFieldLength) : std::string_view();
  char* field = record.fields.data() + i * kFieldLength;
  std::fill(field, field + kFieldLength, ' ');
  std::copy(part.begin(), part.end(), field);
}

}  // namespace

SeriesRecord SeriesRecordOfLine(const std::string& line) {
  SeriesRecord record;
  record.fields.fill(' ');
  // An empty line has nothing to fill: the fields stay blank and the record
  // matches nothing.
  if (line.empty()) return record;
  record.empty = false;
  FillField(record, 0, line, 0);
  FillField(record, 1, line, 9);
  FillField(record, 2, line, 18);
  FillField(record, 3, line, line.size() > kFieldLength ? line.size() - kFieldLength : 0);
  return record;
}

int ParseSeriesTable(const std::string& bytes, std::vector<SeriesRecord>& table) {
  table.clear();
  std::size_t end = bytes.find('\x1A');
  if (end == std::string::npos) end = bytes.size();
  std::size_t pos = 0;
  while (pos < end) {
    std::size_t stop = bytes.find_first_of("\r\n", pos);
    if (stop == std::string::npos || stop > end) stop = end;
    table.push_back(SeriesRecordOfLine(bytes.substr(pos, stop - pos)));
    if (stop == end) break;
    pos = stop + 1;
    if (bytes[stop] == '\r' && pos < end && bytes[pos] == '\n') ++pos;
  }
  return 0;
}

CaliforniaCalculator::CaliforniaCalculator(std::string dataDir) : dataDir_(std::move(dataDir)) {}

const FormLayout& CaliforniaCalculator::Layout() {
  static const FormLayout kLayout{.rows = {{kLicenceField, "License Number:", 9},
                                           {kFromField, "Series issued:", 8},
                                           {kThroughField, "through:", 8}},
                                  .instructionsTop = 12,
                                  .instructionsHeight = 4,
                                  .instructions =
                                      " Enter a California Driver's License number to obtain the dates\n"
                                      " of issue for the series."};
  return kLayout;
}

bool CaliforniaCalculator::Setup(EntryFields& form) {
  ApplyFormLayout(form, Layout());
  form.ShowForm();

  // The form is on screen while the table is read, so a failure shows over it.
  table_.clear();
  const std::string path = DataFilePath(dataDir_, kSeriesTableFile);
  int err = 0;
  try {
    std::string bytes;
    err = ReadWholeFile(path, bytes, kMaxSeriesTableBytes);
    if (err == 0) err = ParseSeriesTable(bytes, table_);
  } catch (const std::bad_alloc&) {
    err = ENOMEM;
  }
  if (err != 0) {
    table_.clear();
    form.ShowFileError(kSeriesTableFile,
                       err == EOVERFLOW ? std::string(kSeriesTableTooLarge) : ErrorText(err, path));
    return false;
  }
  return true;
}

SeriesLookup FindSeries(std::span<const SeriesRecord> table, std::string_view licence) {
  // Byte-wise string order against the full 8-character fields: "N3" lies
  // between "N0000000" and "N4999999", while "N" sorts before both.
  for (const SeriesRecord& record : table) {
    if (!record.empty && licence >= record.FirstNumber() && licence <= record.LastNumber()) {
      return {Outcome::Computed, &record};
    }
  }
  return {};
}

bool CaliforniaCalculator::Compute(EntryFields& form) {
  UppercaseFields(form);
  const SeriesLookup found = FindSeries(table_, form.Text(kLicenceField));
  form.SetOutcome(found.outcome);
  if (found.outcome == Outcome::Computed) {
    form.SetText(kFromField, std::string(found.record->IssuedFrom()));
    form.SetText(kThroughField, std::string(found.record->IssuedThrough()));
    return true;
  }
  form.Beep();
  form.SetText(kFromField, MarkerText(Outcome::NotFound));
  form.SetText(kThroughField, table_.size() >= 2 ? std::string(table_[table_.size() - 2].IssuedThrough())
                                                 : std::string(kFieldLength, ' '));
  return true;
}

}  // namespace zarn
