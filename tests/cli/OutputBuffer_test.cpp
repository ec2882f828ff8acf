#include "cli/OutputBuffer.h"

#include <gtest/gtest.h>

#include <string>

namespace zarn {
namespace {

TEST(OutputBufferTest, HoldsWhatWasAppendedInOrderAcrossGrowth) {
  // Texts of every length that the short copies take, and longer ones,
  // taken from every place of a text so that no copy reads outside it.
  std::string source;
  for (int i = 0; i < 300; ++i) source += static_cast<char>('a' + i % 26);
  OutputBuffer buffer;
  std::string expected;
  for (int round = 0; round < 100; ++round) {
    for (std::size_t length = 0; length <= 40; ++length) {
      const std::string text = source.substr((round * 7 + length) % 200, length);
      buffer.Append(text);
      expected += text;
      buffer.Append(',');
      expected += ',';
    }
    const std::string longer = source.substr(round, 100 + round);
    buffer.Append(longer);
    expected += longer;
  }
  ASSERT_GT(expected.size(), std::size_t{1} << 16);  // past the first room
  EXPECT_EQ(buffer.View(), expected);
  EXPECT_EQ(buffer.size(), expected.size());
  buffer.clear();
  EXPECT_TRUE(buffer.empty());
  buffer.Append("x");
  EXPECT_EQ(buffer.View(), "x");
}

TEST(OutputBufferTest, RoomIsWrittenThroughAPointer) {
  OutputBuffer buffer;
  buffer.Append("ab");
  char* to = buffer.Room(3);
  *to++ = 'c';
  *to++ = 'd';
  buffer.Commit(to);  // less than the room asked for
  buffer.Append("e");
  EXPECT_EQ(buffer.View(), "abcde");
}

}  // namespace
}  // namespace zarn
