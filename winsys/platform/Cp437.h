// Code page 437: the character set of every text inside the program. Only the
// terminal sees Unicode; these functions convert at that border, both ways,
// and give an ASCII look-alike of each glyph for terminals that cannot show
// Unicode.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace winsys {

// The Unicode character of a code page 437 byte. Codes 1-31 and 127 are the
// graphic glyphs of the PC screen (1 is U+263A, 127 is U+2302), code 0 is
// U+0000.
char32_t Cp437ToUnicode(uint8_t code);

// The character to show on screen for a byte: as Cp437ToUnicode, except that
// code 0 shows as a blank.
char32_t Cp437Glyph(uint8_t code);

// UTF-8 encoding of Cp437ToUnicode(code).
std::string Cp437ToUtf8(uint8_t code);

// A whole code page 437 text as UTF-8.
std::string Cp437TextToUtf8(std::string_view text);

// The code page 437 byte of a Unicode character, or nothing when code page
// 437 lacks it. U+0000-U+007F give the byte of the same value; the graphic
// glyphs of codes 1-31 and 127 give their code too. A few look-alike letters
// that are commonly written with these codes are accepted as well (Greek beta
// for 0xE1, micro sign and Greek mu for 0xE6, Ohm sign for 0xEA, empty set for 0xED).
std::optional<uint8_t> UnicodeToCp437(char32_t ch);

// An ASCII character that looks like the glyph of a byte: box lines become
// + - | =, the shades ░ ▒ ▓ : & @, the blocks █ ▄ ▀ ▌ ▐ # _ " [ ] (each its
// own), accented letters their base letter. Codes 32-126 give themselves,
// code 0 a blank.
char Cp437Ascii(uint8_t code);

struct Cp437Decoded {
  std::string text;           // code page 437 bytes
  std::size_t unmapped = 0;   // characters code page 437 lacks, replaced
  std::size_t malformed = 0;  // bytes that were not valid UTF-8, replaced
  bool ok() const { return unmapped == 0 && malformed == 0; }
};

// Decodes UTF-8 text to code page 437. A character code page 437 lacks, and
// each byte that is not valid UTF-8, becomes the replacement byte and is
// counted.
Cp437Decoded Utf8ToCp437(std::string_view utf8, char replacement = '?');

// Appends the UTF-8 encoding of a Unicode scalar value (U+0000-U+10FFFF,
// surrogates excluded; anything else becomes U+FFFD).
void AppendUtf8(std::string& out, char32_t ch);

}  // namespace winsys
