#include <gtest/gtest.h>

#include <sstream>

#include "base/Csv.h"
#include "base/FdStream.h"
#include "tests/CutOffInput.h"

namespace zarn {
namespace {

// What the reader gives for a whole input: one item per call of Next until
// the end, a record as "line N: [a|b]" and an error as "line N: error: text".
std::vector<std::string> ReadAll(const std::string& input, std::size_t bufferBytes = kCsvBufferBytes) {
  std::istringstream in(input);
  CsvReader reader(in, bufferBytes);
  std::vector<std::string> items;
  for (CsvReader::Status s = reader.Next(); s != CsvReader::Status::End; s = reader.Next()) {
    std::string item = "line " + std::to_string(reader.Line()) + ": ";
    if (s == CsvReader::Status::Error) {
      item += "error: " + reader.ErrorText();
    } else {
      item += "[";
      for (std::size_t i = 0; i < reader.FieldCount(); ++i) {
        item += i ? "|" : "";
        item += reader.Field(i);
      }
      item += "]";
    }
    items.push_back(item);
    if (items.size() > 100000) break;  // a reader that never ends fails here instead of hanging
  }
  EXPECT_EQ(reader.BytesRead(), input.size());
  return items;
}

struct ReadCase {
  const char* name;
  std::string input;
  std::vector<std::string> items;
};

const std::vector<ReadCase>& ReadCases() {
  static const std::vector<ReadCase> cases = {
      {"empty input", "", {}},
      {"LF line ends", "a,b\nc,d\n", {"line 1: [a|b]", "line 2: [c|d]"}},
      {"CR LF line ends", "a,b\r\nc,d\r\n", {"line 1: [a|b]", "line 2: [c|d]"}},
      {"no line end at the end", "a,b\nc,d", {"line 1: [a|b]", "line 2: [c|d]"}},
      {"empty fields", ",\n,x,\n", {"line 1: [|]", "line 2: [|x|]"}},
      {"quoted comma", "\"a,b\",c\n", {"line 1: [a,b|c]"}},
      {"doubled quote", "\"say \"\"hi\"\"\",x\n", {"line 1: [say \"hi\"|x]"}},
      {"empty quoted field", "\"\",x\n", {"line 1: [|x]"}},
      {"embedded LF keeps the line count", "\"a\nb\",c\nd,e\n", {"line 1: [a\nb|c]", "line 3: [d|e]"}},
      {"embedded CR LF", "\"a\r\nb\",c\r\nd,e\r\n", {"line 1: [a\r\nb|c]", "line 3: [d|e]"}},
      {"quote inside an unquoted field is kept", "ab\"c,d\n", {"line 1: [ab\"c|d]"}},
      {"blank lines are skipped but counted", "a\n\n\r\nb\n", {"line 1: [a]", "line 4: [b]"}},
      {"byte order mark dropped", "\xEF\xBB\xBFname\nx\n", {"line 1: [name]", "line 2: [x]"}},
      {"unclosed quote", "a\n\"bc\nd\n", {"line 1: [a]", "line 2: error: a quoted field is not closed"}},
      {"text after a closing quote, then the next record",
       "\"a\"b,c\nd\n",
       {"line 1: error: text after the closing quote of a field", "line 2: [d]"}},
      {"bytes above 127 pass", "\xFE,\xC3\xA9\n", {"line 1: [\xFE|\xC3\xA9]"}},
      {"records longer than a small buffer",
       "4111111111111111,abcdefghij\r\n046454286,\"k,l\"\r\n\r\nx",
       {"line 1: [4111111111111111|abcdefghij]", "line 2: [046454286|k,l]", "line 4: [x]"}},
      {"quotes and doubled quotes everywhere",
       "\"\"\"\",\"a\"\"\",\"\"\r\n\"\"\"b\",c\"d\n",
       {"line 1: [\"|a\"|]", "line 2: [\"b|c\"d]"}},
      {"lone CR line ends, in and out of quotes",
       "a\rb,\"c\rd\"\re\r",
       {"line 1: [a]", "line 2: [b|c\rd]", "line 4: [e]"}},
      {"text after a closing quote at the end of the input",
       "x\n\"a\"b",
       {"line 1: [x]", "line 2: error: text after the closing quote of a field"}},
  };
  return cases;
}

TEST(CsvReader, RecordsFieldsAndLines) {
  for (const ReadCase& c : ReadCases()) EXPECT_EQ(ReadAll(c.input), c.items) << c.name;
}

TEST(CsvReader, TheSameRecordsWhereverTheReadsEnd) {
  // Every buffer size from the smallest up: a record spanning reads, a
  // quote, a doubled quote and a CR LF pair split between two reads.
  for (const ReadCase& c : ReadCases()) {
    for (std::size_t size = 1; size <= c.input.size() + 1; ++size) {
      EXPECT_EQ(ReadAll(c.input, size), c.items) << c.name << ", buffer of " << size << " bytes";
    }
  }
}

TEST(CsvReader, OverlongRecordIsReportedAndSkipped) {
  const std::string error = "error: a record longer than " + std::to_string(kCsvMaxRecordBytes) + " bytes";
  const std::string exact(kCsvMaxRecordBytes, 'z');
  const std::string input = "a\n" + std::string(kCsvMaxRecordBytes + 10, 'x') + "\nb\n\"" +
                            std::string(kCsvMaxRecordBytes + 10, 'y') + "\ny\"\nc\n" +
                            // At the limit exactly, then one byte over it split across fields
                            // (the comma counts), the byte over it being a quote, which is read
                            // without opening a quoted part.
                            exact + "\n" + std::string(kCsvMaxRecordBytes - 3, 'w') + ",ab\"c,d\ne\n" +
                            // A quote in the middle of a field after the byte over the limit opens
                            // no quoted part either; one at the start of a field does.
                            exact + "x\"y\nf\n" + exact + ",\"\n,\"\ng\n" +
                            // Commas alone count as well.
                            std::string(kCsvMaxRecordBytes + 1, ',') + "\nh\n";
  const std::vector<std::string> expected = {
      "line 1: [a]",       "line 2: " + error,  "line 3: [b]",
      "line 4: " + error,  "line 6: [c]",       "line 7: [" + exact + "]",
      "line 8: " + error,  "line 9: [e]",       "line 10: " + error,
      "line 11: [f]",      "line 12: " + error, "line 14: [g]",
      "line 15: " + error, "line 16: [h]"};
  // Long items are compared by their length and ends, so that a failure stays readable.
  const auto shorten = [](std::vector<std::string> items) {
    for (std::string& item : items) {
      if (item.size() > 80)
        item = item.substr(0, 30) + "..." + item.substr(item.size() - 10) + " (" +
               std::to_string(item.size()) + " bytes)";
    }
    return items;
  };
  for (std::size_t size : {kCsvBufferBytes, std::size_t{4096}, std::size_t{7}}) {
    EXPECT_EQ(shorten(ReadAll(input, size)), shorten(expected)) << "buffer of " << size << " bytes";
  }
}

TEST(CsvReader, RecordsAcrossBufferBoundariesAndBytesRead) {
  // Records long enough that several of them straddle the reader's buffer.
  std::string input;
  std::vector<std::string> expected;
  for (int i = 0; i < 3000; ++i) {
    const std::string field(37 + i % 50, static_cast<char>('a' + i % 26));
    input += "\"" + field + "\"," + std::to_string(i) + "\r\n";
    expected.push_back("line " + std::to_string(i + 1) + ": [" + field + "|" + std::to_string(i) + "]");
  }
  EXPECT_EQ(ReadAll(input), expected);
  std::istringstream in(input);
  CsvReader reader(in);
  while (reader.Next() != CsvReader::Status::End) {
  }
  EXPECT_EQ(reader.BytesRead(), input.size());
}

TEST(CsvReader, GoesOnWhereAnotherReaderStopped) {
  // A second reader given the first one's unread bytes, line and offset
  // reads the same records, lines and byte counts as one reader alone.
  const std::string input = "h1,h2\r\n\"a\nb\",c\r\rd,\"\"\"\"\n\"open\ne,f\n";
  for (std::size_t size : {std::size_t{4}, std::size_t{9}, kCsvBufferBytes}) {
    std::istringstream in(input);
    CsvReader first(in, size);
    ASSERT_EQ(first.Next(), CsvReader::Status::Record);
    CsvReader second(in, first.Unread(), first.NextLine(), first.BytesRead(), size);
    std::vector<std::string> items;
    for (CsvReader::Status s = second.Next(); s != CsvReader::Status::End; s = second.Next()) {
      std::string item = std::to_string(second.Line()) + ":";
      for (std::size_t i = 0; i < second.FieldCount(); ++i) item += "[" + std::string(second.Field(i)) + "]";
      if (s == CsvReader::Status::Error) item += second.ErrorText();
      items.push_back(item);
    }
    EXPECT_EQ(items, (std::vector<std::string>{"2:[a\nb][c]", "5:[d][\"]", "6:a quoted field is not closed"}))
        << "buffer of " << size;
    EXPECT_EQ(second.BytesRead(), input.size());
  }
}

TEST(CsvReader, NextIntoAppendsAndLeavesNothingOfAFaultyRecord) {
  std::istringstream in("a,b\nc\nd\"x,e\nf,\"g\" h\n");
  CsvReader reader(in);
  CsvFields fields;
  ASSERT_EQ(reader.NextInto(fields), CsvReader::Status::Record);
  ASSERT_EQ(reader.NextInto(fields), CsvReader::Status::Record);
  ASSERT_EQ(reader.NextInto(fields), CsvReader::Status::Record);  // a quote inside a plain field is a byte
  ASSERT_EQ(fields.size(), 5u);
  EXPECT_EQ(fields[0], "a");
  EXPECT_EQ(fields[1], "b");
  EXPECT_EQ(fields[2], "c");
  EXPECT_EQ(fields[3], "d\"x");
  EXPECT_EQ(fields[4], "e");
  ASSERT_EQ(reader.NextInto(fields), CsvReader::Status::Error);
  EXPECT_EQ(fields.size(), 5u);
  EXPECT_EQ(fields.text, "abcd\"xe");
  EXPECT_EQ(reader.NextInto(fields), CsvReader::Status::End);
}

TEST(CsvReader, AReadErrorEndsTheInputWithoutTheRecordItCutOff) {
  // What a device gives before it fails: a record that the error cut off is
  // not given, even where the end of the input would have ended it.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"", {}},
      {"a,b\nc,d", {"line 1: [a|b]"}},
      {"a,b\nc,", {"line 1: [a|b]"}},
      {"a,b\n\"c\nd", {"line 1: [a|b]"}},  // no "not closed": the rest never came
      {"a,b\n\"c\"", {"line 1: [a|b]"}},
      {"a,b\r", {"line 1: [a|b]"}},  // a carriage return ends a record
      {"a,b\n\"c\",d\r\n", {"line 1: [a|b]", "line 2: [c|d]"}},
  };
  for (const auto& [input, expected] : cases) {
    for (const std::size_t size : {std::size_t{4}, std::size_t{5}, kCsvBufferBytes}) {
      testing::CutOffInput device(input);
      ASSERT_TRUE(device.ok());
      FdInputBuffer buffer(device.fd());
      std::istream in(&buffer);
      CsvReader reader(in, size);
      std::vector<std::string> items;
      for (CsvReader::Status s = reader.Next(); s != CsvReader::Status::End; s = reader.Next()) {
        std::string item = "line " + std::to_string(reader.Line()) + ": [";
        for (std::size_t i = 0; i < reader.FieldCount(); ++i)
          item += (i ? "|" : "") + std::string(reader.Field(i));
        items.push_back(item + "]");
      }
      EXPECT_EQ(items, expected) << input << ", buffer of " << size;
      EXPECT_EQ(reader.ReadError(), EIO) << input << ", buffer of " << size;
    }
  }
}

TEST(AppendCsvField, QuotesOnlyWhatNeedsIt) {
  const std::pair<std::string, std::string> cases[] = {
      {"plain", "plain"},   {"", ""},
      {"a,b", "\"a,b\""},   {"say \"x\"", "\"say \"\"x\"\"\""},
      {"a\nb", "\"a\nb\""}, {"a\rb", "\"a\rb\""},
      {" lead", " lead"},   {"\xE2\x96\xA0", "\xE2\x96\xA0"},
  };
  for (const auto& [field, written] : cases) {
    std::string out = "x,";
    AppendCsvField(out, field);
    EXPECT_EQ(out, "x," + written) << field;
    // What is written reads back as the same field.
    std::istringstream in(out + "\n");
    CsvReader reader(in);
    ASSERT_EQ(reader.Next(), CsvReader::Status::Record);
    ASSERT_EQ(reader.FieldCount(), 2u);
    EXPECT_EQ(reader.Field(1), field);
  }
}

}  // namespace
}  // namespace zarn
