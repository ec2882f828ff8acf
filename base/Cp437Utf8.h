// UTF-8 text to code page 437 bytes and back, for text that crosses from
// outside (the command line, CSV files, a program using the library) to the
// code page 437 text inside and out again. Tab, line feed and carriage
// return stay control characters both ways, since they end and lay out
// lines; every other byte stands for the Unicode character of its glyph.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zarn {

enum class Utf8Fault {
  None,
  NotUtf8,     // a byte that is not part of a well-formed UTF-8 sequence
  NotInCp437,  // a character that code page 437 has no byte for
};

// Decodes one UTF-8 sequence at text[i] (i < text.size()) into `ch`; gives
// its length, 0 when it is malformed (overlong forms and surrogates too).
std::size_t DecodeUtf8At(std::string_view text, std::size_t i, char32_t& ch);

// Converts UTF-8 text to code page 437 into `out` (which is replaced). On a
// fault `why` names the first offending byte or character: "byte 0xC3 is
// not UTF-8", "character U+4E2D '中' is not in code page 437".
Utf8Fault Utf8ToCp437Text(std::string_view utf8, std::string& out, std::string& why);

// The UTF-8 form of every code page 437 byte (tab, line feed and carriage
// return themselves): as a string, and as up to four bytes and their count
// for writers that copy four bytes at a time.
struct Cp437Utf8Table {
  std::array<std::string, 256> utf8;
  std::array<std::array<char, 4>, 256> bytes{};
  std::array<std::uint8_t, 256> sizes{};
  Cp437Utf8Table();
};
const Cp437Utf8Table& Cp437Utf8Glyphs();

// Appends code page 437 text to `out` as UTF-8.
void AppendCp437AsUtf8(std::string& out, std::string_view cp437);

}  // namespace zarn
