/*
 * Writes text as a JSON string, whole when a scan finds nothing to escape, else byte by byte.
 */
#include "base/Json.h"

#include "base/ByteScan.h"

namespace zarn {

void AppendJsonString(std::string& out, std::string_view text) {
  static const char kHex[] = "0123456789abcdef";
  out += '"';
  if (bytescan::AllPrintableExcept<'"', '\\'>(text)) {  // nothing to escape
    out += text;
    out += '"';
    return;
  }
  for (char ch : text) {
    // Unsigned, since a negative char would pass the test for below 0x20 and give kHex a negative
    // index.
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20 || c == 0x7F) {
          out += "\\u00";
          // Byte 0x1B ends in 1b: high four bits, then low.
          out += kHex[c >> 4];
          out += kHex[c & 15];
        } else {
          out += ch;
        }
    }
  }
  out += '"';
}

}  // namespace zarn
