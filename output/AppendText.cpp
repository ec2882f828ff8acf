#include "output/AppendText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/DosFile.h"

namespace zarn {

int AppendTextToFile(const std::string& path, const std::string& text) {
  const std::string resolved = ResolveDosPath(path);
  if (resolved.empty()) return ENOENT;
  // Opened without waiting: a named pipe that nobody reads would otherwise
  // hold the program until a reader came (now ENXIO). Writing then waits as
  // usual.
  const int fd =
      ::open(resolved.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
  if (fd < 0) return errno;
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    const int err = errno;
    ::close(fd);
    return err;
  }
  // A plain file that cannot take the whole line (a full disk) is cut back
  // to where it was, so that no part of the line stays in it.
  struct stat st {};
  const bool plain = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  const off_t before = plain ? st.st_size : 0;
  const std::string line = text + "\r\n";
  std::size_t done = 0;
  int err = 0;
  while (done < line.size()) {
    const ssize_t n = ::write(fd, line.data() + done, line.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      err = errno;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  // Cutting back can fail too; the error of the write is the one reported.
  bool cut = true;
  if (err != 0 && plain && done > 0) cut = ::ftruncate(fd, before) == 0;
  if (::close(fd) != 0 && err == 0 && errno != EINTR) {
    err = errno;
    // Some file systems report a full disk only when the file is closed.
    if (plain) cut = ::truncate(resolved.c_str(), before) == 0;
  }
  static_cast<void>(cut);
  return err;
}

}  // namespace zarn
