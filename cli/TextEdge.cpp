#include "cli/TextEdge.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "base/ByteScan.h"
#include "base/Json.h"
#include "winsys/platform/Cp437.h"

namespace zarn {
namespace {

// Bytes 32 to 126 and the three layout controls convert to themselves.
constexpr bool PlainAscii(unsigned char c) {
  return (c >= 32 && c < 127) || c == '\t' || c == '\n' || c == '\r';
}

// The UTF-8 form of every byte, built once: as a string, and as what the
// byte becomes in outside text, up to four bytes and their count (a plain
// ASCII byte itself).
struct GlyphTable {
  std::array<std::string, 256> utf8;
  std::array<std::array<char, 4>, 256> bytes{};
  std::array<std::uint8_t, 256> sizes{};
  GlyphTable() {
    for (int b = 0; b < 256; ++b) {
      const auto byte = static_cast<uint8_t>(b);
      if (byte == '\t' || byte == '\n' || byte == '\r') {
        utf8[byte] = std::string(1, static_cast<char>(byte));
      } else {
        utf8[byte] = winsys::Cp437ToUtf8(byte);
      }
      const std::string outside = PlainAscii(byte) ? std::string(1, static_cast<char>(byte)) : utf8[byte];
      sizes[byte] = static_cast<std::uint8_t>(std::min<std::size_t>(outside.size(), 4));
      outside.copy(bytes[byte].data(), sizes[byte]);
    }
  }
};

const GlyphTable& Glyphs() {
  static const GlyphTable table;
  return table;
}

std::string Hex(unsigned value, int digits) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%0*X", digits, value);
  return buf;
}

// Decodes one UTF-8 sequence at text[i]; gives the length, 0 when malformed.
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& ch) {
  const auto b0 = static_cast<unsigned char>(text[i]);
  std::size_t len = 0;
  char32_t min = 0;
  if (b0 < 0x80) {
    ch = b0;
    return 1;
  } else if ((b0 & 0xE0) == 0xC0) {
    len = 2;
    ch = b0 & 0x1F;
    min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3;
    ch = b0 & 0x0F;
    min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4;
    ch = b0 & 0x07;
    min = 0x10000;
  } else {
    return 0;
  }
  if (i + len > text.size()) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(text[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    ch = (ch << 6) | (b & 0x3F);
  }
  if (ch < min || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) return 0;
  return len;
}

}  // namespace

std::string DecodeOutsideText(std::string_view text, bool raw, std::string& out) {
  out.clear();
  if (raw || bytescan::AllAscii(text)) {
    out.assign(text.data(), text.size());
    return {};
  }
  for (std::size_t i = 0; i < text.size();) {
    char32_t ch = 0;
    const std::size_t len = DecodeUtf8(text, i, ch);
    if (len == 0) {
      return "byte 0x" + Hex(static_cast<unsigned char>(text[i]), 2) +
             " is not UTF-8 (use --raw for code page 437 bytes)";
    }
    const std::optional<uint8_t> code = winsys::UnicodeToCp437(ch);
    if (!code) {
      return "character U+" + Hex(static_cast<unsigned>(ch), 4) + " '" + std::string(text.substr(i, len)) +
             "' is not in code page 437";
    }
    out += static_cast<char>(*code);
    i += len;
  }
  return {};
}

void AppendOutsideText(std::string& out, std::string_view cp437, bool raw) {
  if (raw || bytescan::AllPrintable(cp437)) {  // nothing to convert: the common case
    out.append(cp437.data(), cp437.size());
    return;
  }
  const GlyphTable& glyphs = Glyphs();
  std::size_t run = 0;  // start of the pending run of plain ASCII
  for (std::size_t i = 0; i < cp437.size(); ++i) {
    const auto c = static_cast<unsigned char>(cp437[i]);
    if (PlainAscii(c)) continue;
    out.append(cp437.data() + run, i - run);
    out += glyphs.utf8[c];
    run = i + 1;
  }
  out.append(cp437.data() + run, cp437.size() - run);
}

void AppendOutsideText(OutputBuffer& out, std::string_view cp437, bool raw) {
  if (raw || bytescan::AllPrintable(cp437)) {  // nothing to convert: the common case
    out.Append(cp437);
    return;
  }
  AppendConvertedText(out, cp437);
}

void AppendConvertedText(OutputBuffer& out, std::string_view cp437) {
  // Every byte from the table, four bytes written and as many kept as its
  // outside form has: a glyph takes at most four.
  const GlyphTable& glyphs = Glyphs();
  char* to = out.Room(4 * cp437.size());
  for (const char c : cp437) {
    const auto byte = static_cast<unsigned char>(c);
    std::memcpy(to, glyphs.bytes[byte].data(), 4);
    to += glyphs.sizes[byte];
  }
  out.Commit(to);
}

std::string OutsideText(std::string_view cp437, bool raw) {
  std::string out;
  AppendOutsideText(out, cp437, raw);
  return out;
}

std::string EscapedControls(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 32 && byte != 127) {
      escaped += c;
    } else if (c == '\t') {
      escaped += "\\t";
    } else if (c == '\n') {
      escaped += "\\n";
    } else if (c == '\r') {
      escaped += "\\r";
    } else {
      escaped += "\\x" + Hex(byte, 2);
    }
  }
  return escaped;
}

void AppendJsonText(std::string& out, std::string_view cp437, bool raw) {
  AppendJsonString(out, OutsideText(cp437, raw));
}

std::string EchoedOutsideText(std::string_view text, bool raw) {
  if (raw || bytescan::AllAscii(text)) return std::string(text);
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    char32_t ch = 0;
    const std::size_t len = DecodeUtf8(text, i, ch);
    if (len == 0) {
      out += "\xEF\xBF\xBD";  // U+FFFD
      ++i;
    } else {
      out.append(text.substr(i, len));
      i += len;
    }
  }
  return out;
}

}  // namespace zarn
