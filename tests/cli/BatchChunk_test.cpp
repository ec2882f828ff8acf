// Pieces of records are bounded by the fields they hold, not only by their
// text: a record of empty fields costs the place where each ends.
#include "cli/BatchChunk.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zarn {
namespace {

std::size_t FieldBytes(const BatchChunk& chunk) {
  return chunk.fields.text.size() + chunk.fields.ends.size() * sizeof(chunk.fields.ends[0]);
}

TEST(ReadBatchChunk, EmptyFieldsCountInTheSizeOfAPiece) {
  struct Case {
    const char* name;
    std::string record;  // repeated, each on a line of its own
  };
  const Case cases[] = {
      {"commas alone", std::string(999, ',')},
      {"empty quoted fields", "\"\"" + std::string(499, ',')},
      {"short fields", "a,b,c,d,e,f,g,h"},
  };
  for (const Case& c : cases) {
    std::string input;
    for (std::size_t i = 0; i < 2 * kBatchChunkRecords; ++i) input += c.record + "\n";
    std::istringstream in(input);
    CsvReader reader(in);
    BatchChunk chunk;
    std::size_t records = 0;
    while (ReadBatchChunk(reader, chunk)) {
      records += chunk.records.size();
      // Below the bound before the last record came in, so at most one record over it.
      const std::size_t last = chunk.records.back().fieldCount * (1 + sizeof(std::uint32_t));
      EXPECT_LT(FieldBytes(chunk), kBatchChunkBytes + last) << c.name;
      EXPECT_LE(chunk.records.size(), kBatchChunkRecords) << c.name;
    }
    EXPECT_EQ(records, 2 * kBatchChunkRecords) << c.name;
  }
}

TEST(ReadBatchChunk, APieceGivesBackWhatOneLongRecordMadeItTake) {
  // A record of nearly the most fields a record may hold, then short ones:
  // once cleared, the piece no longer holds the storage of the long one.
  std::istringstream in(std::string(kCsvMaxRecordBytes - 1, ',') + "\na\nb\n");
  CsvReader reader(in);
  BatchChunk chunk;
  ASSERT_TRUE(ReadBatchChunk(reader, chunk));
  ASSERT_EQ(chunk.records.size(), 1u);
  EXPECT_EQ(chunk.records[0].fieldCount, kCsvMaxRecordBytes);
  ASSERT_TRUE(ReadBatchChunk(reader, chunk));
  EXPECT_EQ(chunk.records.size(), 2u);
  EXPECT_LT(chunk.fields.ends.capacity() * sizeof(chunk.fields.ends[0]), 8 * kBatchChunkBytes);
  EXPECT_LT(chunk.fields.text.capacity(), 8 * kBatchChunkBytes);
}

}  // namespace
}  // namespace zarn
