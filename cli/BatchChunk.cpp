#include "cli/BatchChunk.h"

namespace zarn {
namespace {

// The bytes a piece's fields take: their text and where each ends.
std::size_t FieldBytes(const CsvFields& fields) {
  return fields.text.size() + fields.ends.size() * sizeof(fields.ends[0]);
}

// Empties `v`, and gives its storage back when it holds more than `keep` bytes.
template <typename Container>
void ClearKeeping(Container& v, std::size_t keep) {
  if (v.capacity() * sizeof(v[0]) > keep) {
    Container().swap(v);
  } else {
    v.clear();
  }
}

constexpr std::size_t kKeepBytes = 4 * kBatchChunkBytes;

}  // namespace

void BatchChunk::Clear() {
  raw.clear();
  rawLine = 0;
  records.clear();
  ClearKeeping(fields.text, kKeepBytes);
  ClearKeeping(fields.ends, kKeepBytes);
  bytesRead = 0;
  out.clear();
  rowsOut = 0;
  messages.clear();
  worst = 0;
  fileError = false;
  fileErrorMessage.clear();
}

bool ReadBatchChunk(CsvReader& reader, BatchChunk& chunk) {
  chunk.Clear();
  while (chunk.records.size() < kBatchChunkRecords && FieldBytes(chunk.fields) < kBatchChunkBytes) {
    // The records read go out before the input is waited for.
    if (!chunk.records.empty() && !reader.Ready()) break;
    BatchChunk::Record record;
    record.firstField = static_cast<std::uint32_t>(chunk.fields.size());
    const CsvReader::Status status = reader.NextInto(chunk.fields);
    if (status == CsvReader::Status::End) break;
    record.line = reader.Line();
    if (status == CsvReader::Status::Error) {
      // The reason stands in for the fields.
      record.readError = true;
      chunk.fields.text += reader.ErrorText();
      chunk.fields.ends.push_back(static_cast<std::uint32_t>(chunk.fields.text.size()));
    }
    record.fieldCount = static_cast<std::uint32_t>(chunk.fields.size()) - record.firstField;
    chunk.records.push_back(record);
  }
  chunk.bytesRead = reader.BytesRead();
  return !chunk.records.empty();
}

}  // namespace zarn
