// The month-and-day codes of the Maryland, Michigan and Minnesota licence
// number, read from the binary table THREE.DAT: 12 records of 64 bytes, one per
// month, each holding the little-endian 16-bit codes of the days 0 to 31.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace zarn {

inline constexpr char kMonthDayFile[] = "THREE.DAT";
inline constexpr int kMonthDayRecords = 12;
inline constexpr int kMonthDayRecordBytes = 64;
inline constexpr int kMonthDayFileBytes = kMonthDayRecords * kMonthDayRecordBytes;
// The error text of a table that ends before its twelfth record does.
inline constexpr char kShortTableError[] = "Input past end of file";

class MonthDayTable {
 public:
  // Reads the 12 records from the start of the file (bytes after them are not
  // looked at). Gives the empty string, or the error text to show: the text of
  // the run-time error, or kShortTableError for a file under 768 bytes. The
  // table is empty after a failure.
  std::string Read(const std::string& fileName);

  bool Loaded() const { return loaded_; }
  void Release();

  // The code of a month (1 to 12) and day (0 to 31); none outside the table or
  // while it is not loaded.
  std::optional<int16_t> Code(int month, int day) const;

 private:
  std::array<std::array<int16_t, kMonthDayRecordBytes / 2>, kMonthDayRecords> codes_{};
  bool loaded_ = false;
};

}  // namespace zarn
