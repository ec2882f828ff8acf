// Scans over byte strings that the batch command runs on every field: eight
// bytes at a time in one 64-bit word, then byte by byte for the rest. Each
// word test flags a byte by its top bit; a word holding a byte that is looked
// for may flag other bytes above it too, but a word without one never flags
// anything, and its lowest flagged byte is always the first byte looked for.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace zarn::bytescan {

inline constexpr std::uint64_t kOnes = 0x0101010101010101;
inline constexpr std::uint64_t kTops = 0x8080808080808080;

inline std::uint64_t Word(const char* p) {
  std::uint64_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

// Flags the bytes of w that equal b.
constexpr std::uint64_t Equal(std::uint64_t w, unsigned char b) {
  const std::uint64_t x = w ^ (kOnes * b);
  return (x - kOnes) & ~x & kTops;
}

// Flags the bytes of w outside 32 to 126.
constexpr std::uint64_t Unprintable(std::uint64_t w) { return ((w - kOnes * 0x20) | (w + kOnes)) & kTops; }

constexpr bool IsPrintable(unsigned char c) { return c >= 32 && c < 127; }

// True when every byte is a printable ASCII character, codes 32 to 126.
inline bool AllPrintable(std::string_view text) {
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    if (Unprintable(Word(text.data() + i)) != 0) return false;
  }
  for (; i < text.size(); ++i) {
    if (!IsPrintable(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

// True when every byte is a printable ASCII character other than Excluded.
template <unsigned char... Excluded>
bool AllPrintableExcept(std::string_view text) {
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    const std::uint64_t w = Word(text.data() + i);
    if ((Unprintable(w) | ... | Equal(w, Excluded)) != 0) return false;
  }
  for (; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (!IsPrintable(c) || ((c == Excluded) || ...)) return false;
  }
  return true;
}

// True when every byte is below 128.
inline bool AllAscii(std::string_view text) {
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    if ((Word(text.data() + i) & kTops) != 0) return false;
  }
  for (; i < text.size(); ++i) {
    if (static_cast<unsigned char>(text[i]) >= 128) return false;
  }
  return true;
}

// The position of the first byte in the text that is one of Bytes; the size
// of the text when there is none.
template <unsigned char... Bytes>
std::size_t FindAny(std::string_view text) {
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    const std::uint64_t w = Word(text.data() + i);
    const std::uint64_t found = (Equal(w, Bytes) | ...);
    if (found != 0) {
      const int bit =
          std::endian::native == std::endian::little ? std::countr_zero(found) : std::countl_zero(found);
      return i + static_cast<std::size_t>(bit) / 8;
    }
  }
  for (; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (((c == Bytes) || ...)) return i;
  }
  return text.size();
}

}  // namespace zarn::bytescan
