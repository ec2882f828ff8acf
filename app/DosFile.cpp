/*
 * Finds files by DOS-style names on a case-sensitive file system and reads them whole.
 * ReadWholeFile passes each name through ResolveDosPath first, then reports failures as errno
 * values.
 */
#include "app/DosFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zarn {

// Only the last component is matched without regard to case; the directory part must exist as
// spelled. With AL.DAT in sub, "sub\al.dat" becomes "sub/al.dat" and then "sub/AL.DAT". When
// nothing matches, the converted path comes back, so the caller's open reports the error.
std::string ResolveDosPath(const std::string& name) {
  std::string path = name;
  while (!path.empty() && path.back() == ' ') path.pop_back();
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  if (path.empty()) return path;
  struct stat st {};
  // An exact match wins over names that differ only in case.
  if (::stat(path.c_str(), &st) == 0) return path;

  const auto slash = path.find_last_of('/');
  const std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  if (base.empty()) return path;
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) return path;
  std::string found;
  while (dirent* e = ::readdir(d)) {
    if (::strcasecmp(e->d_name, base.c_str()) == 0) {
      found = e->d_name;
      break;
    }
  }
  ::closedir(d);
  if (found.empty()) return path;
  return slash == std::string::npos ? found : path.substr(0, slash + 1) + found;
}

// Returns 0 or an errno value; out stays empty on failure.
int ReadWholeFile(const std::string& name, std::string& out, std::size_t maxBytes) {
  out.clear();
  const std::string path = ResolveDosPath(name);
  if (path.empty()) return ENOENT;
  // Without O_NONBLOCK, opening a pipe that has no writer would wait here, before the file type
  // can be checked.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return errno;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    // errno is saved because close may change it.
    const int err = errno;
    ::close(fd);
    return err;
  }
  if (S_ISDIR(st.st_mode)) {
    ::close(fd);
    return EISDIR;
  }
  if (!S_ISREG(st.st_mode)) {
    // A device or pipe could block or never end: only plain files are read.
    ::close(fd);
    return EACCES;
  }
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    ::close(fd);
    return EOVERFLOW;
  }
  std::string data;
  char buf[8192];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      return err;
    }
    if (n == 0) break;
    data.append(buf, static_cast<std::size_t>(n));
    // Checked again because the file can grow after fstat.
    if (data.size() > maxBytes) {
      ::close(fd);
      return EOVERFLOW;
    }
  }
  ::close(fd);
  out = std::move(data);
  return 0;
}

}  // namespace zarn
