#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/TextEdge.h"

namespace zarn {
namespace {

const std::string kSquareUtf8 = "\xE2\x96\xA0";  // U+25A0
const std::string kSquareCp437 = "\xFE";

TEST(TextEdge, DecodesUtf8ToCodePage437OrNamesTheCharacter) {
  struct Case {
    std::string text;
    bool raw;
    std::string cp437;
    std::string error;
  };
  const Case cases[] = {
      {"SMITH", false, "SMITH", ""},
      {kSquareUtf8, false, kSquareCp437, ""},
      {"M\xC3\xBCller", false, "M\x81ller", ""},  // ü is 0x81
      {"\xE2\x98\xBA", false, "\x01", ""},        // ☺ is the glyph of 1
      {"a\xE4\xB8\xAD", false, "", "character U+4E2D '\xE4\xB8\xAD' is not in code page 437"},
      {"\xF0\x9F\x98\x80", false, "", "character U+1F600 '\xF0\x9F\x98\x80' is not in code page 437"},
      {"\xC3", false, "", "byte 0xC3 is not UTF-8 (use --raw for code page 437 bytes)"},
      {"\xC0\x80", false, "", "byte 0xC0 is not UTF-8 (use --raw for code page 437 bytes)"},      // overlong
      {"\xED\xA0\x80", false, "", "byte 0xED is not UTF-8 (use --raw for code page 437 bytes)"},  // surrogate
      {kSquareCp437, true, kSquareCp437, ""},
      {"\x81\xFE", true, "\x81\xFE", ""},
  };
  for (const Case& c : cases) {
    std::string out = "stale";
    EXPECT_EQ(DecodeOutsideText(c.text, c.raw, out), c.error) << c.text;
    if (c.error.empty()) {
      EXPECT_EQ(out, c.cp437) << c.text;
    }
  }
}

TEST(TextEdge, EncodesCodePage437AsUtf8KeepingLineControls) {
  const std::pair<std::string, std::string> cases[] = {
      {"07SHJ6015" + kSquareCp437, "07SHJ6015" + kSquareUtf8},
      {"\n\rEND\r", "\n\rEND\r"},
      {"a\tb", "a\tb"},
      {"\x01", "\xE2\x98\xBA"},
      {"\x81", "\xC3\xBC"},
  };
  for (const auto& [cp437, utf8] : cases) {
    EXPECT_EQ(OutsideText(cp437, false), utf8);
    EXPECT_EQ(OutsideText(cp437, true), cp437);
  }
}

TEST(TextEdge, TheOutputBufferGetsWhatTheStringGets) {
  // Every byte on its own, and runs of every byte among plain text, so
  // that the glyphs of one text go in one piece of room.
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  std::vector<std::string> texts = {"", "SMITH", all, all + all + "x"};
  for (int b = 0; b < 256; ++b) texts.push_back("AB" + std::string(3, static_cast<char>(b)) + "C");
  for (const bool raw : {false, true}) {
    OutputBuffer buffer;
    std::string expected;
    for (const std::string& text : texts) {
      AppendOutsideText(buffer, text, raw);
      AppendOutsideText(expected, text, raw);
      ASSERT_EQ(buffer.View(), expected) << testing::PrintToString(text);
    }
  }
}

TEST(TextEdge, EveryByteButTheLineControlsRoundTrips) {
  for (int b = 1; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    std::string back;
    EXPECT_EQ(DecodeOutsideText(OutsideText(byte, false), false, back), "") << b;
    EXPECT_EQ(back, byte) << b;
  }
}

TEST(TextEdge, EscapesControlBytesAndNothingElse) {
  struct Case {
    std::string text;
    std::string escaped;
  };
  const std::vector<Case> cases = {
      {"S530-475-60-255", "S530-475-60-255"},
      {"A\nB", "A\\nB"},
      {"\tA\r", "\\tA\\r"},
      {std::string("A\0B", 3), "A\\x00B"},
      {"\x1B[2J", "\\x1B[2J"},
      {"\x7F", "\\x7F"},
      // Code page 437 glyphs, the square among them, and the backslash stay.
      {"\xFE\x80\xFF\\", "\xFE\x80\xFF\\"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(EscapedControls(c.text), c.escaped) << c.text;
}

}  // namespace
}  // namespace zarn
