/*
 * Turns a name typed in DOS style into a path that exists, then reads that file whole within a
 * size limit. ReadWholeFile resolves the name first, so a different letter case in the last part
 * still finds the file.
 */
#include "base/DosFile.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <cerrno>

#include "base/PlainFile.h"

namespace zarn {

std::string ResolveDosPath(const std::string& name) {
  std::string path = name;
  while (!path.empty() && path.back() == ' ') path.pop_back();
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  if (path.empty()) return path;
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) return path;

  // Only the last part is matched without case; the directory must exist as spelled. For
  // "data\NAMES.TXT", "data" is searched and an entry "names.txt" gives "data/names.txt".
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

int ReadWholeFile(const std::string& name, std::string& out, std::size_t maxBytes) {
  out.clear();
  const std::string path = ResolveDosPath(name);
  if (path.empty()) return ENOENT;
  PlainFile file(path);
  if (file.Error() != 0) return file.Error();
  if (file.Size() > maxBytes) return EOVERFLOW;
  std::string data;
  char buf[8192];
  for (;;) {
    std::size_t got = 0;
    if (const int err = file.Read(buf, sizeof buf, got); err != 0) return err;
    if (got == 0) break;
    data.append(buf, got);
    // Counts the bytes really read, so the limit does not rest on Size() alone; `out` stays empty
    // on failure.
    if (data.size() > maxBytes) return EOVERFLOW;
  }
  out = std::move(data);
  return 0;
}

}  // namespace zarn
