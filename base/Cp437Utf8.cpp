#include "base/Cp437Utf8.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "base/ByteScan.h"
#include "winsys/platform/Cp437.h"

namespace zarn {
namespace {

// Bytes 32 to 126 and the three layout controls convert to themselves.
constexpr bool PlainAscii(unsigned char c) {
  return (c >= 32 && c < 127) || c == '\t' || c == '\n' || c == '\r';
}

std::string Hex(unsigned value, int digits) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%0*X", digits, value);
  return buf;
}

}  // namespace

std::size_t DecodeUtf8At(std::string_view text, std::size_t i, char32_t& ch) {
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

Utf8Fault Utf8ToCp437Text(std::string_view utf8, std::string& out, std::string& why) {
  out.clear();
  why.clear();
  if (bytescan::AllAscii(utf8)) {
    out.assign(utf8.data(), utf8.size());
    return Utf8Fault::None;
  }
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t ch = 0;
    const std::size_t len = DecodeUtf8At(utf8, i, ch);
    if (len == 0) {
      why = "byte 0x" + Hex(static_cast<unsigned char>(utf8[i]), 2) + " is not UTF-8";
      return Utf8Fault::NotUtf8;
    }
    const std::optional<uint8_t> code = winsys::UnicodeToCp437(ch);
    if (!code) {
      why = "character U+" + Hex(static_cast<unsigned>(ch), 4) + " '" + std::string(utf8.substr(i, len)) +
            "' is not in code page 437";
      return Utf8Fault::NotInCp437;
    }
    out += static_cast<char>(*code);
    i += len;
  }
  return Utf8Fault::None;
}

Cp437Utf8Table::Cp437Utf8Table() {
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

const Cp437Utf8Table& Cp437Utf8Glyphs() {
  static const Cp437Utf8Table table;
  return table;
}

void AppendCp437AsUtf8(std::string& out, std::string_view cp437) {
  if (bytescan::AllPrintable(cp437)) {  // nothing to convert: the common case
    out.append(cp437.data(), cp437.size());
    return;
  }
  const Cp437Utf8Table& glyphs = Cp437Utf8Glyphs();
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

}  // namespace zarn
