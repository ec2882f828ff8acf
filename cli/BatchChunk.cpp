#include "cli/BatchChunk.h"

namespace zarn {

void BatchChunk::Clear() {
  raw.clear();
  rawLine = 0;
  records.clear();
  fields.clear();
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
  while (chunk.records.size() < kBatchChunkRecords && chunk.fields.text.size() < kBatchChunkBytes) {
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
