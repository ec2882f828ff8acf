#include "calculators/CaliforniaCalculator.h"

#include <algorithm>
#include <cerrno>
#include <new>

#include "base/DosFile.h"
#include "base/ErrorText.h"
#include "base/HelpStack.h"
#include "compute/EntryOps.h"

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

bool CaliforniaCalculator::Setup(EntryFields& form) {
  form.SetInfoVisible(false);
  form.SetTitle(form.SelectedEntry());
  form.SetLabelVisible(1, true);
  form.SetLabel(1, "License Number:");
  form.SetLabelVisible(2, true);
  form.SetLabel(2, "Series issued:");
  form.SetLabelVisible(3, true);
  form.SetLabel(3, "through:");
  form.SetLabelTop(kInstructionsLabel, 12);
  form.SetLabelHeight(kInstructionsLabel, 4);
  form.SetLabelVisible(kInstructionsLabel, true);
  form.SetLabel(kInstructionsLabel,
                " Enter a California Driver's License number to obtain the dates\n"
                " of issue for the series.");
  form.SetFieldVisible(kLicenceField, true);
  form.SetWidth(kLicenceField, 9);
  form.SetFieldVisible(kFromField, true);
  form.SetWidth(kFromField, 8);
  form.SetFieldVisible(kThroughField, true);
  form.SetWidth(kThroughField, 8);
  form.ShowForm();

  // The form is on screen while the table is read, so a failure shows over it.
  table_.clear();
  int err = 0;
  try {
    std::string bytes;
    err = ReadWholeFile(kSeriesTableFile, bytes, kMaxSeriesTableBytes);
    if (err == 0) err = ParseSeriesTable(bytes, table_);
  } catch (const std::bad_alloc&) {
    err = ENOMEM;
  }
  if (err != 0) {
    table_.clear();
    form.ShowFileError(kSeriesTableFile, err == EOVERFLOW ? std::string(kSeriesTableTooLarge)
                                                          : ErrorText(err, ResolveDosPath(kSeriesTableFile)));
    return false;
  }
  PushHelp("CA.HLP");
  return true;
}

bool CaliforniaCalculator::Compute(EntryFields& form) {
  UppercaseFields(form);
  const std::string number = form.Text(kLicenceField);
  // Byte-wise string order against the full 8-character fields: "N3" lies
  // between "N0000000" and "N4999999", while "N" sorts before both.
  const std::string_view n = number;
  for (const SeriesRecord& record : table_) {
    if (!record.empty && n >= record.FirstNumber() && n <= record.LastNumber()) {
      form.SetText(kFromField, std::string(record.IssuedFrom()));
      form.SetText(kThroughField, std::string(record.IssuedThrough()));
      return true;
    }
  }
  form.Beep();
  form.SetText(kFromField, "UN-FOUND");
  form.SetText(kThroughField, table_.size() >= 2 ? std::string(table_[table_.size() - 2].IssuedThrough())
                                                 : std::string(kFieldLength, ' '));
  return true;
}

}  // namespace zarn
