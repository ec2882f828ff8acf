// California: when the series that holds a licence number was issued, looked
// up in the series table "CAL.DAT".
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "compute/Calculator.h"
#include "compute/FormLayout.h"

namespace zarn {

// One line of the series table; every field is exactly 8 characters.
struct SeriesRecord {
  bool empty = true;  // an empty line: takes its place, matches nothing
  std::string firstNumber;
  std::string lastNumber;
  std::string issuedFrom;
  std::string issuedThrough;
};

// The table file, read from the calculator's data directory at every start.
inline constexpr char kSeriesTableFile[] = "CAL.DAT";
// A larger table file is refused as "Overflow" rather than read into memory.
inline constexpr std::size_t kMaxSeriesTableBytes = 1024 * 1024;
// More records than this are refused as "Out of memory".
inline constexpr std::size_t kMaxSeriesRecords = 32767;

// Splits the bytes of a table file into records. A line ends at CR LF (also at
// a lone LF or CR); a Ctrl+Z ends the data as in any DOS text file. Gives 0,
// or an errno value (ENOMEM when there are too many records).
int ParseSeriesTable(const std::string& bytes, std::vector<SeriesRecord>& table);

// The record of one line: characters 1-8, 10-17, 19-26 and the last 8.
SeriesRecord SeriesRecordOfLine(const std::string& line);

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
