/*
 * Opens a path once and keeps a failure to open in error_, which Read then returns without
 * reading.
 */
#include "base/PlainFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zarn {

PlainFile::PlainFile(const std::string& path) {
  // Without O_NONBLOCK, opening a pipe that has no writer would wait here, before the type check
  // could refuse it.
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd_ < 0) {
    error_ = errno;
    return;
  }
  struct stat st {};
  if (::fstat(fd_, &st) != 0) {
    error_ = errno;
  } else if (S_ISDIR(st.st_mode)) {
    error_ = EISDIR;
  } else if (!S_ISREG(st.st_mode)) {
    error_ = EACCES;
  } else {
    size_ = static_cast<std::uint64_t>(st.st_size);
  }
}

PlainFile::~PlainFile() {
  // Tests fd_, not error_: a refused directory still has an open descriptor.
  if (fd_ >= 0) ::close(fd_);
}

int PlainFile::Read(char* out, std::size_t size, std::size_t& got) {
  got = 0;
  if (error_ != 0) return error_;
  for (;;) {
    const ssize_t n = ::read(fd_, out, size);
    if (n >= 0) {
      got = static_cast<std::size_t>(n);
      return 0;
    }
    if (errno != EINTR) return errno;
  }
}

}  // namespace zarn
