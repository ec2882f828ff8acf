// Comma-separated values as RFC 4180 writes them: fields separated by commas,
// records by CR LF or LF; a field in double quotes may hold commas, line
// breaks and doubled quotes. The reader streams: it keeps one buffer and one
// record, so memory stays the same however long the input is.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace zarn {

// A record may hold at most this many bytes; a longer one is reported and
// skipped.
inline constexpr std::size_t kCsvMaxRecordBytes = 1 << 20;

// How much of the input the reader takes in one read.
inline constexpr std::size_t kCsvBufferBytes = 1 << 18;

class CsvReader {
 public:
  enum class Status {
    Record,  // a record was read: FieldCount() and Field(i)
    Error,   // a record could not be read (ErrorText()); the next call goes on after it
    End,     // no more input
  };

  // bufferBytes is the size of one read (at least 4, so that a byte order
  // mark is always in the first one).
  explicit CsvReader(std::istream& in, std::size_t bufferBytes = kCsvBufferBytes);

  // Reads the next record. Lines holding nothing at all are skipped. A byte
  // order mark at the very start is dropped.
  Status Next();

  std::size_t FieldCount() const { return count_; }
  const std::string& Field(std::size_t i) const { return fields_[i]; }
  // The line on which the last record (or faulty record) began, from 1.
  long Line() const { return recordLine_; }
  const std::string& ErrorText() const { return error_; }
  // Bytes taken from the input so far.
  std::uint64_t BytesRead() const { return consumed_ + pos_; }

 private:
  int Get();
  int Peek();
  bool Fill();
  std::string& NewField();
  bool TakePlainRun(std::string& field);
  void SkipRestOfRecord(bool inQuotes);

  std::istream& in_;
  std::vector<char> buffer_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  std::uint64_t consumed_ = 0;  // bytes of the buffers before the present one
  bool started_ = false;
  std::vector<std::string> fields_;
  std::size_t count_ = 0;
  std::size_t recordBytes_ = 0;
  long line_ = 1;
  long recordLine_ = 0;
  std::string error_;
};

// Whether the field holds a comma, a double quote or a line break, and so is
// written in double quotes.
bool CsvNeedsQuotes(std::string_view field);

// Appends one field to `out`, in double quotes when CsvNeedsQuotes.
void AppendCsvField(std::string& out, std::string_view field);

}  // namespace zarn
