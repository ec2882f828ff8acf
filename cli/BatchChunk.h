// A run of CSV records that batch reads ahead in one piece, and what their
// compute steps gave: the output rows and the messages of the rows left out,
// both ready to be written in one go each.
// Pieces are read in order, may be run on different threads, and are written
// out in order again.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/Csv.h"

namespace zarn {

struct alignas(64) BatchChunk {  // aligned: pieces run on different threads share no cache line
  struct Record {
    long line = 0;                 // where the record began
    std::uint32_t firstField = 0;  // its first field in fields
    std::uint32_t fieldCount = 0;
    bool readError = false;  // the reader could not read it; its one "field" is why
  };
  // What was read: whole lines of input as they stand, for the thread that
  // runs the piece to read (raw, beginning on rawLine), or records read
  // already.
  std::string raw;
  long rawLine = 0;
  std::vector<Record> records;
  CsvFields fields;             // of all the records, one after another
  std::uint64_t bytesRead = 0;  // input taken once the last record was read

  // What running the records gave.
  std::string out;         // the output rows
  long rowsOut = 0;        // how many
  std::string messages;    // for the rows left out, in order: "zarn: line 4: ...\n"
  int worst = 0;           // the worst exit status of a row
  bool fileError = false;  // a data file failed; the rows after it did not run
  std::string fileErrorMessage;

  std::string_view Field(const Record& record, std::size_t column) const {
    return fields[record.firstField + column];
  }

  // Empties the piece, keeping its storage for the next one unless it grew
  // well beyond the size of a piece.
  void Clear();
};

// Calls visit(line, readError, fields, first, count) for each record of the
// piece in order, reading its lines first if it has them: readError is null
// or why the record could not be read, and the record's fields are
// fields[first] to fields[first + count - 1]. Stops when visit gives false.
template <typename Visit>
void VisitRecords(const BatchChunk& chunk, Visit visit) {
  if (!chunk.raw.empty()) {
    std::istringstream nothingAfter;
    CsvReader reader(nothingAfter, chunk.raw, chunk.rawLine, 0, 0);
    for (CsvReader::Status status = reader.Next(); status != CsvReader::Status::End; status = reader.Next()) {
      const std::string* error = status == CsvReader::Status::Error ? &reader.ErrorText() : nullptr;
      if (!visit(reader.Line(), error, reader.Fields(), std::size_t{0}, reader.FieldCount())) return;
    }
    return;
  }
  std::string error;
  for (const BatchChunk::Record& record : chunk.records) {
    if (record.readError) error.assign(chunk.Field(record, 0));
    if (!visit(record.line, record.readError ? &error : nullptr, chunk.fields, std::size_t{record.firstField},
               std::size_t{record.fieldCount}))
      return;
  }
}

// How many records and bytes of fields a piece holds at most, each field
// counting its text and the place where it ends (a piece always takes at
// least one record, however long). A piece that had to grow beyond this for
// one long record gives the storage back when it is cleared, so that pieces
// kept for reuse stay small.
inline constexpr std::size_t kBatchChunkRecords = 2048;
inline constexpr std::size_t kBatchChunkBytes = 1 << 17;

// Clears the piece and reads the next records into it, stopping early where
// the next record would wait for input. False when the input had ended (the
// piece is then empty).
bool ReadBatchChunk(CsvReader& reader, BatchChunk& chunk);

}  // namespace zarn
