// Copies of short texts without a call: up to sixteen bytes as two loads and
// two stores that may overlap, reading and writing no byte outside the text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace zarn {

// Copies n bytes from `from` to `to` (which do not overlap) and gives the
// end of the copy; longer texts go to memcpy.
[[gnu::always_inline]] inline char* CopyShort(char* to, const char* from, std::size_t n) {
  if (n >= 8 && n <= 16) {
    std::uint64_t head, tail;
    std::memcpy(&head, from, 8);
    std::memcpy(&tail, from + n - 8, 8);
    std::memcpy(to, &head, 8);
    std::memcpy(to + n - 8, &tail, 8);
  } else if (n >= 4 && n < 8) {
    std::uint32_t head, tail;
    std::memcpy(&head, from, 4);
    std::memcpy(&tail, from + n - 4, 4);
    std::memcpy(to, &head, 4);
    std::memcpy(to + n - 4, &tail, 4);
  } else if (n > 0 && n < 4) {
    to[0] = from[0];
    to[n / 2] = from[n / 2];
    to[n - 1] = from[n - 1];
  } else if (n > 16) {
    std::memcpy(to, from, n);
  }
  return to + n;
}

// to = from (held elsewhere). A text no longer than the one `to` holds is
// written over it without a call: shortening a string only sets its length.
[[gnu::always_inline]] inline void AssignShort(std::string& to, std::string_view from) {
  if (from.size() <= to.size()) {
    // A text of the same length (an element's identifier, its subfile, a
    // date) is written over the old one without a call: only a shorter one
    // needs the string's length set, which resize does out of line.
    if (from.size() < to.size()) to.resize(from.size());
    CopyShort(to.data(), from.data(), from.size());
    return;
  }
  // Appended to the emptied string: within its room, a check and a copy,
  // lighter than a general assignment.
  to.clear();
  to.append(from.data(), from.size());
}

}  // namespace zarn
