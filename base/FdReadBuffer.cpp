#include "base/FdReadBuffer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace zarn {

FdReadBuffer::FdReadBuffer(int fd, std::size_t bufferBytes)
    : fd_(fd), buffer_(std::max<std::size_t>(bufferBytes, 1)) {
#ifdef F_SETPIPE_SZ
  // A pipe that holds more lets a fast writer keep bytes ready, so that
  // pieces are not cut short where the reader merely caught up with it.
  ::fcntl(fd_, F_SETPIPE_SZ, 1 << 20);
#endif
}

FdReadBuffer::int_type FdReadBuffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  if (ended_) return traits_type::eof();
  for (;;) {
    const ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
    if (n > 0) {
      setg(buffer_.data(), buffer_.data(), buffer_.data() + n);
      return traits_type::to_int_type(*gptr());
    }
    if (n == 0) {
      ended_ = true;
      return traits_type::eof();
    }
    if (errno != EINTR) throw std::system_error(errno, std::generic_category(), "read");
  }
}

std::streamsize FdReadBuffer::showmanyc() {
  if (ended_) return -1;
  int count = 0;
  if (::ioctl(fd_, FIONREAD, &count) == 0 && count > 0) return count;
  pollfd ready{fd_, POLLIN, 0};
  return ::poll(&ready, 1, 0) > 0 ? 1 : 0;
}

}  // namespace zarn
