#include "winsys/platform/Cp437.h"

#include <algorithm>
#include <array>
#include <utility>

namespace winsys {
namespace {

// Codes 0-31 and 127-255; 32-126 are ASCII.
constexpr std::array<char32_t, 32> kLow = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 00-07
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 08-0F
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 10-17
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 18-1F
};

constexpr char32_t kDel = 0x2302;  // 7F

constexpr std::array<char32_t, 128> kHigh = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80-87
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88-8F
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90-97
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 98-9F
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0-A7
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8-AF
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0-B7
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8-BF
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0-C7
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8-CF
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0-D7
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8-DF
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0-E7
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // E8-EF
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0-F7
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // F8-FF
};

// ASCII look-alikes of codes 0-31, 127 and 128-255.
// The shades and blocks get look-alikes of their own, densest last
// (: & @ #, half blocks _ " [ ]), so that the wallpapers, scroll bars and
// shadows drawn with them stay apart; no other glyph shares them.
constexpr std::string_view kLowAscii = " oo*****$o0*****><|!PS-|^v><L-^v";
constexpr char kDelAscii = '^';
constexpr std::string_view kHighAscii =
    "CueaaaaceeeiiiAA"   // 80-8F
    "EaAooouuyOUcLYPf"   // 90-9F
    "aiounNao?--%%!<>"   // A0-AF
    ":&@|++++++|+++++"   // B0-BF
    "++++-++++++++=++"   // C0-CF
    "+++++++++++#_[]\""  // D0-DF
    "aBGpSsutFOOd8fen"   // E0-EF
    "=+><()/~o..Vn2* ";  // F0-FF
static_assert(kLowAscii.size() == 32 && kHighAscii.size() == 128);

struct ReverseEntry {
  char32_t ch;
  uint8_t code;
};

// Unicode -> code page 437 for everything outside ASCII, sorted by character.
constexpr auto kReverse = [] {
  constexpr std::size_t kExtra = 4;
  std::array<ReverseEntry, 31 + 1 + 128 + kExtra> table{};
  std::size_t n = 0;
  for (std::size_t i = 1; i < 32; ++i) table[n++] = {kLow[i], static_cast<uint8_t>(i)};
  table[n++] = {kDel, 0x7F};
  for (std::size_t i = 0; i < 128; ++i) table[n++] = {kHigh[i], static_cast<uint8_t>(0x80 + i)};
  table[n++] = {0x03B2, 0xE1};  // Greek beta
  table[n++] = {0x03BC, 0xE6};  // Greek mu
  table[n++] = {0x2126, 0xEA};  // Ohm sign
  table[n++] = {0x2205, 0xED};  // empty set, often drawn as phi
  std::sort(table.begin(), table.end(),
            [](const ReverseEntry& a, const ReverseEntry& b) { return a.ch < b.ch; });
  return table;
}();

// Reads one UTF-8 character at pos; advances pos past it. Gives nothing (and
// advances by one byte) for a malformed sequence.
std::optional<char32_t> DecodeOne(std::string_view s, std::size_t& pos) {
  const auto b0 = static_cast<unsigned char>(s[pos]);
  int extra;
  char32_t ch;
  char32_t min;
  if (b0 < 0x80) {
    ++pos;
    return b0;
  } else if (b0 >= 0xC2 && b0 <= 0xDF) {
    extra = 1, ch = b0 & 0x1F, min = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    extra = 2, ch = b0 & 0x0F, min = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    extra = 3, ch = b0 & 0x07, min = 0x10000;
  } else {
    ++pos;
    return std::nullopt;
  }
  for (int i = 1; i <= extra; ++i) {
    if (pos + i >= s.size()) {
      ++pos;
      return std::nullopt;
    }
    const auto b = static_cast<unsigned char>(s[pos + i]);
    if ((b & 0xC0) != 0x80) {
      ++pos;
      return std::nullopt;
    }
    ch = (ch << 6) | (b & 0x3F);
  }
  if (ch < min || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) {
    ++pos;
    return std::nullopt;
  }
  pos += static_cast<std::size_t>(extra) + 1;
  return ch;
}

}  // namespace

char32_t Cp437ToUnicode(uint8_t code) {
  if (code < 32) return kLow[code];
  if (code < 127) return code;
  if (code == 127) return kDel;
  return kHigh[code - 128];
}

char32_t Cp437Glyph(uint8_t code) { return code == 0 ? U' ' : Cp437ToUnicode(code); }

void AppendUtf8(std::string& out, char32_t ch) {
  if (ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) ch = 0xFFFD;
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (ch >> 18));
    out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
}

std::string Cp437ToUtf8(uint8_t code) {
  std::string out;
  AppendUtf8(out, Cp437ToUnicode(code));
  return out;
}

std::string Cp437TextToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) AppendUtf8(out, Cp437ToUnicode(static_cast<uint8_t>(c)));
  return out;
}

std::optional<uint8_t> UnicodeToCp437(char32_t ch) {
  if (ch < 0x80) return static_cast<uint8_t>(ch);
  const auto it = std::lower_bound(kReverse.begin(), kReverse.end(), ch,
                                   [](const ReverseEntry& e, char32_t c) { return e.ch < c; });
  if (it == kReverse.end() || it->ch != ch) return std::nullopt;
  return it->code;
}

char Cp437Ascii(uint8_t code) {
  if (code < 32) return kLowAscii[code];
  if (code < 127) return static_cast<char>(code);
  if (code == 127) return kDelAscii;
  return kHighAscii[code - 128];
}

Cp437Decoded Utf8ToCp437(std::string_view utf8, char replacement) {
  Cp437Decoded result;
  result.text.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const auto ch = DecodeOne(utf8, pos);
    if (!ch) {
      ++result.malformed;
      result.text += replacement;
      continue;
    }
    const auto code = UnicodeToCp437(*ch);
    if (!code) {
      ++result.unmapped;
      result.text += replacement;
      continue;
    }
    result.text += static_cast<char>(*code);
  }
  return result;
}

}  // namespace winsys
