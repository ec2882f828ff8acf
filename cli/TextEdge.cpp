#include "cli/TextEdge.h"

#include <cstring>

#include "base/ByteScan.h"
#include "base/Cp437Utf8.h"
#include "base/Csv.h"
#include "base/Json.h"

namespace zarn {

std::string DecodeOutsideText(std::string_view text, bool raw, std::string& out) {
  if (raw) {
    out.assign(text.data(), text.size());
    return {};
  }
  std::string why;
  if (Utf8ToCp437Text(text, out, why) == Utf8Fault::NotUtf8) why += " (use --raw for code page 437 bytes)";
  return why;
}

void AppendOutsideText(std::string& out, std::string_view cp437, bool raw) {
  if (raw) {
    out.append(cp437.data(), cp437.size());
    return;
  }
  AppendCp437AsUtf8(out, cp437);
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
  const Cp437Utf8Table& glyphs = Cp437Utf8Glyphs();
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

void AppendCsvText(std::string& out, std::string_view cp437, bool raw) {
  if (bytescan::AllPrintableExcept<',', '"'>(cp437)) {
    out += cp437;
  } else {
    AppendCsvField(out, OutsideText(cp437, raw));
  }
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
      static constexpr char kDigits[] = "0123456789ABCDEF";
      escaped += "\\x";
      escaped += kDigits[byte >> 4];
      escaped += kDigits[byte & 15];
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
    const std::size_t len = DecodeUtf8At(text, i, ch);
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
