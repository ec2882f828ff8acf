// A stream buffer that reads a file descriptor (standard input): each refill
// takes one read() of what the descriptor has, so a pipe's bytes are handed
// on as they arrive, and it can tell how many bytes are ready without waiting
// (in_avail()), which the buffer of std::cin cannot.
#pragma once

#include <streambuf>
#include <vector>

namespace zarn {

class FdReadBuffer : public std::streambuf {
 public:
  // The descriptor stays open; the buffer does not own it.
  explicit FdReadBuffer(int fd, std::size_t bufferBytes = 1 << 16);

 protected:
  // One read(), retried on EINTR. A read error throws std::system_error,
  // which the reading stream turns into its badbit.
  int_type underflow() override;
  // Bytes ready on the descriptor: as FIONREAD counts them, 1 when it does
  // not count but a read would not wait (it may find the end), 0 when a read
  // would wait, -1 after the end was read.
  std::streamsize showmanyc() override;

 private:
  int fd_;
  bool ended_ = false;
  std::vector<char> buffer_;
};

}  // namespace zarn
