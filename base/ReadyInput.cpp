#include "base/ReadyInput.h"

#include "base/FdStream.h"

namespace zarn {

int ReadReady(std::istream& in, char* dst, std::size_t n, std::size_t& got) {
  got = 0;
  if (n == 0 || !in) return StreamReadError(in);
  // Waits for the first byte only when none is ready: what is ready is
  // read straight into dst, not through the stream's own buffer first.
  if (in.rdbuf()->in_avail() == 0 &&
      std::istream::traits_type::eq_int_type(in.peek(), std::istream::traits_type::eof())) {
    return StreamReadError(in);
  }
  while (got < n) {
    const std::streamsize some = in.readsome(dst + got, static_cast<std::streamsize>(n - got));
    if (some <= 0) break;
    got += static_cast<std::size_t>(some);
  }
  return StreamReadError(in);
}

bool InputReady(std::istream& in) { return !in || in.eof() || in.rdbuf()->in_avail() != 0; }

}  // namespace zarn
