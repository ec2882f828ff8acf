/*
 * Maps errno values to a small set of message texts, many codes sharing one text and unlisted ones
 * falling to "Device I/O error". Only ENOENT looks at the file system, to tell a missing directory
 * from a missing file.
 */
#include "base/ErrorText.h"

#include <sys/stat.h>

#include <cerrno>

namespace zarn {
namespace {

// True when the directory part of the path exists (or there is none).
bool DirectoryPartExists(const std::string& path) {
  const auto slash = path.find_last_of("/\\");
  // An empty path also ends here, so ENOENT without a path reads "File not found".
  if (slash == std::string::npos) return true;
  // For "/x" the part before the slash is empty, so the root is named outright.
  const std::string dir = slash == 0 ? std::string("/") : path.substr(0, slash);
  struct stat st {};
  return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::string ErrorText(int err, const std::string& path) {
  switch (err) {
    case ENOENT:
      return DirectoryPartExists(path) ? "File not found" : "Path not found";
    case ENOTDIR:
      return "Path not found";
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
      return "Permission denied";
    case EOVERFLOW:
    case EFBIG:
    case ERANGE:
      return "Overflow";
    case ENOSPC:
    case EDQUOT:
      return "Disk full";
    case ENOMEDIUM:
      return "Disk not ready";
    case ENXIO:
    case ENODEV:
    case ECONNREFUSED:
    case EPIPE:
      return "Device unavailable";
    case ETIMEDOUT:
    case EAGAIN:
      return "Device timeout";
    case EIO:
      return "Device fault";
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
      return "Bad file name";
    case EMFILE:
    case ENFILE:
      return "Too many files";
    case ENOMEM:
      return "Out of memory";
    default:
      return "Device I/O error";
  }
}

std::string PrinterErrorText(int err) {
  // These two are tested before the general table, which would answer "Disk full" and "File not
  // found".
  if (err == ENOSPC) return "Out of paper";
  if (err == ENOENT) return "Device unavailable";
  return ErrorText(err);
}

}  // namespace zarn
