#include "winsys/platform/Cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace winsys {
namespace {

TEST(Cp437Test, EveryByteRoundTripsThroughUnicode) {
  std::set<char32_t> seen;
  for (int b = 0; b < 256; ++b) {
    const auto code = static_cast<uint8_t>(b);
    const char32_t ch = Cp437ToUnicode(code);
    EXPECT_TRUE(seen.insert(ch).second) << "duplicate character for byte " << b;
    const auto back = UnicodeToCp437(ch);
    ASSERT_TRUE(back.has_value()) << "byte " << b;
    EXPECT_EQ(*back, code) << "byte " << b;
  }
}

TEST(Cp437Test, WholeTextRoundTripsThroughUtf8) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const auto decoded = Utf8ToCp437(Cp437TextToUtf8(all));
  EXPECT_TRUE(decoded.ok());
  EXPECT_EQ(decoded.text, all);
}

TEST(Cp437Test, KnownGlyphs) {
  struct Case {
    uint8_t code;
    char32_t ch;
    const char* utf8;
  };
  const Case cases[] = {
      {0xFE, 0x25A0, "\xE2\x96\xA0"},  // ■
      {0xB0, 0x2591, "\xE2\x96\x91"},  // ░
      {0xB1, 0x2592, "\xE2\x96\x92"},  // ▒
      {0xB2, 0x2593, "\xE2\x96\x93"},  // ▓
      {0xC9, 0x2554, "\xE2\x95\x94"},  // ╔
      {0xBB, 0x2557, "\xE2\x95\x97"},  // ╗
      {0xCD, 0x2550, "\xE2\x95\x90"},  // ═
      {0xB3, 0x2502, "\xE2\x94\x82"},  // │
      {0xDA, 0x250C, "\xE2\x94\x8C"},  // ┌
      {0xDB, 0x2588, "\xE2\x96\x88"},  // █
      {0x01, 0x263A, "\xE2\x98\xBA"},  // ☺
      {0x0F, 0x263C, "\xE2\x98\xBC"},  // ☼
      {0x10, 0x25BA, "\xE2\x96\xBA"},  // ►
      {0x1F, 0x25BC, "\xE2\x96\xBC"},  // ▼
      {0x7F, 0x2302, "\xE2\x8C\x82"},  // ⌂
      {0xE1, 0x00DF, "\xC3\x9F"},      // ß
      {0x80, 0x00C7, "\xC3\x87"},      // Ç
      {0x9E, 0x20A7, "\xE2\x82\xA7"},  // ₧
      {0xE3, 0x03C0, "\xCF\x80"},      // π
      {0xFF, 0x00A0, "\xC2\xA0"},      // no-break space
      {'A', U'A', "A"},
      {'~', U'~', "~"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cp437ToUnicode(c.code), c.ch) << int(c.code);
    EXPECT_EQ(Cp437ToUtf8(c.code), c.utf8) << int(c.code);
    EXPECT_EQ(UnicodeToCp437(c.ch), c.code) << int(c.code);
  }
}

TEST(Cp437Test, CodeZeroIsShownBlankButKeepsItsOwnValue) {
  EXPECT_EQ(Cp437ToUnicode(0), U'\0');
  EXPECT_EQ(Cp437Glyph(0), U' ');
  EXPECT_EQ(Cp437Glyph(0xFE), Cp437ToUnicode(0xFE));
  EXPECT_EQ(Cp437Ascii(0), ' ');
}

TEST(Cp437Test, CharactersTheCodePageLacksAreRejected) {
  const char32_t missing[] = {
      0x20AC,   // euro sign
      0x00C0,   // A grave (only the small letter exists)
      0x00E3,   // a tilde
      0x0153,   // oe ligature
      0x2603,   // snowman
      0x1F600,  // emoji
      0xFFFD,   // replacement character
      0x0080,   // C1 control
  };
  for (char32_t ch : missing) EXPECT_FALSE(UnicodeToCp437(ch).has_value()) << std::hex << uint32_t(ch);
}

TEST(Cp437Test, LookAlikeLettersAreAccepted) {
  const std::pair<char32_t, uint8_t> cases[] = {
      {0x03B2, 0xE1},  // Greek beta -> sharp s
      {0x03BC, 0xE6},  // Greek mu -> micro sign
      {0x2126, 0xEA},  // Ohm sign -> Omega
  };
  for (const auto& [ch, code] : cases) EXPECT_EQ(UnicodeToCp437(ch), code);
}

TEST(Cp437Test, DecodingCountsUnmappedAndMalformedInput) {
  struct Case {
    std::string utf8;
    std::string text;
    std::size_t unmapped;
    std::size_t malformed;
  };
  const Case cases[] = {
      {"Stra\xC3\x9F"
       "e",
       "Stra\xE1"
       "e",
       0, 0},
      {"\xE2\x96\xA0-\xE2\x95\x94", "\xFE-\xC9", 0, 0},
      {"5 \xE2\x82\xAC", "5 ?", 1, 0},  // euro sign
      {"a\xFF"
       "b",
       "a?b", 0, 1},        // byte that never starts a character
      {"\xC3", "?", 0, 1},  // cut short at the end
      {"\xE2\x96"
       "x",
       "??x", 0, 2},                       // cut short before an ASCII byte
      {"\xC0\x80", "??", 0, 2},            // overlong encoding of U+0000
      {"\xED\xA0\x80", "???", 0, 3},       // surrogate
      {"\xF4\x90\x80\x80", "????", 0, 4},  // beyond U+10FFFF
      {"\xF0\x9F\x98\x80!", "?!", 1, 0},   // emoji: valid but unmapped
  };
  for (const auto& c : cases) {
    const auto d = Utf8ToCp437(c.utf8);
    EXPECT_EQ(d.text, c.text) << c.utf8;
    EXPECT_EQ(d.unmapped, c.unmapped) << c.utf8;
    EXPECT_EQ(d.malformed, c.malformed) << c.utf8;
    EXPECT_EQ(d.ok(), c.unmapped == 0 && c.malformed == 0);
  }
}

TEST(Cp437Test, AsciiLookAlikes) {
  const std::pair<uint8_t, char> cases[] = {
      {0xC4, '-'}, {0xCD, '='}, {0xB3, '|'}, {0xBA, '|'}, {0xC9, '+'}, {0xDA, '+'}, {0xC5, '+'}, {0xCE, '+'},
      {0xD9, '+'}, {0xB0, ':'}, {0xB1, '&'}, {0xB2, '@'}, {0xDB, '#'}, {0xDF, '"'}, {0xDC, '_'}, {0xDD, '['},
      {0xDE, ']'}, {0x82, 'e'}, {0x9A, 'U'}, {0xA4, 'n'}, {0xE1, 'B'}, {0xF8, 'o'}, {0xFD, '2'}, {0x10, '>'},
      {0x11, '<'}, {0x18, '^'}, {0x19, 'v'}, {0xFE, '*'}, {0xFF, ' '}, {'a', 'a'},  {' ', ' '},
  };
  for (const auto& [code, ascii] : cases) EXPECT_EQ(Cp437Ascii(code), ascii) << int(code);
  // Every look-alike is a printable ASCII character.
  for (int b = 0; b < 256; ++b) {
    const char a = Cp437Ascii(static_cast<uint8_t>(b));
    EXPECT_TRUE(a >= 32 && a < 127) << b;
  }
  // The shades and blocks (wallpapers, scroll bars, shadows) each have a
  // look-alike that no other glyph has (ASCII characters are themselves).
  for (const int shade : {0xB0, 0xB1, 0xB2, 0xDB, 0xDC, 0xDD, 0xDE, 0xDF}) {
    for (int b = 0; b < 256; ++b) {
      if (b == shade || (b >= 32 && b < 127)) continue;
      EXPECT_NE(Cp437Ascii(static_cast<uint8_t>(b)), Cp437Ascii(static_cast<uint8_t>(shade)))
          << b << " looks like " << shade;
    }
  }
}

TEST(Cp437Test, AppendUtf8ReplacesValuesThatAreNotCharacters) {
  const std::pair<char32_t, std::string> cases[] = {
      {U'A', "A"},
      {0x7FF, "\xDF\xBF"},
      {0x800, "\xE0\xA0\x80"},
      {0x10FFFF, "\xF4\x8F\xBF\xBF"},
      {0xD800, "\xEF\xBF\xBD"},
      {0x110000, "\xEF\xBF\xBD"},
  };
  for (const auto& [ch, utf8] : cases) {
    std::string out;
    AppendUtf8(out, ch);
    EXPECT_EQ(out, utf8) << std::hex << uint32_t(ch);
  }
}

}  // namespace
}  // namespace winsys
