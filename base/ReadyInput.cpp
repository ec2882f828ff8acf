#include "base/ReadyInput.h"

namespace zarn {

std::size_t ReadReady(std::istream& in, char* dst, std::size_t n) {
  if (n == 0 || !in) return 0;
  if (std::istream::traits_type::eq_int_type(in.peek(), std::istream::traits_type::eof())) return 0;
  std::size_t got = 0;
  while (got < n) {
    const std::streamsize some = in.readsome(dst + got, static_cast<std::streamsize>(n - got));
    if (some <= 0) break;
    got += static_cast<std::size_t>(some);
  }
  return got;
}

bool InputReady(std::istream& in) { return !in || in.eof() || in.rdbuf()->in_avail() != 0; }

}  // namespace zarn
