// California: when the series that holds a licence number was issued, looked
// up in the series table "CAL.DAT".
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "compute/Calculator.h"
#include "compute/FormLayout.h"
#include "compute/Outcome.h"

namespace zarn {

// One line of the series table; every field is exactly 8 characters. The
// four fields are held in place, so a record takes a few dozen bytes and the
// table may have as many lines as memory holds.
struct SeriesRecord {
  static constexpr std::size_t kFieldLength = 8;

  bool empty = true;  // an empty line: takes its place, matches nothing
  std::array<char, 4 * kFieldLength> fields{};

  std::string_view FirstNumber() const { return Field(0); }
  std::string_view LastNumber() const { return Field(1); }
  std::string_view IssuedFrom() const { return Field(2); }
  std::string_view IssuedThrough() const { return Field(3); }

 private:
  std::string_view Field(std::size_t i) const { return {fields.data() + i * kFieldLength, kFieldLength}; }
};

// The table file, read from the calculator's data directory at every start.
inline constexpr char kSeriesTableFile[] = "CAL.DAT";
// The file is read whole; a larger one is refused with kSeriesTableTooLarge
// rather than read into memory. There is no limit on the number of lines.
inline constexpr std::size_t kMaxSeriesTableBytes = 4 * 1024 * 1024;
inline constexpr char kSeriesTableTooLarge[] = "CAL.DAT is larger than 4 MB (4194304 bytes)";

// Splits the bytes of a table file into records. A line ends at CR LF (also at
// a lone LF or CR); a Ctrl+Z ends the data as in any DOS text file. Gives 0,
// or an errno value.
int ParseSeriesTable(const std::string& bytes, std::vector<SeriesRecord>& table);

// The record of one line: characters 1-8, 10-17, 19-26 and the last 8.
SeriesRecord SeriesRecordOfLine(const std::string& line);

// The series a licence number belongs to: the first record whose first and
// last numbers hold it between them (compared as bytes against the full
// eight-character fields). Computed with the record, or NotFound.
struct SeriesLookup {
  Outcome outcome = Outcome::NotFound;
  const SeriesRecord* record = nullptr;  // in the table searched
};
SeriesLookup FindSeries(std::span<const SeriesRecord> table, std::string_view licence);

class CaliforniaCalculator : public Calculator {
 public:
  // The table is read from dataDir (empty: the current directory).
  explicit CaliforniaCalculator(std::string dataDir = {});
  // The layout of the form: the licence number and the two dates of issue.
  static const FormLayout& Layout();
  // Lays out and shows the form, then reads the table; false (after one file
  // error for "CAL.DAT") when it cannot be read.
  bool Setup(EntryFields& form) override;
  // Whatever field has the focus: looks the licence number up.
  bool Compute(EntryFields& form) override;
  std::string HelpFile() const override { return "CA.HLP"; }

  const std::vector<SeriesRecord>& Table() const { return table_; }

 private:
  std::string dataDir_;
  std::vector<SeriesRecord> table_;
};

}  // namespace zarn
