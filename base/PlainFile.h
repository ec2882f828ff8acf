// A plain file opened for reading. Only plain files are read: a directory,
// device or pipe is refused when it is opened, because reading one could
// block or never end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zarn {

class PlainFile {
 public:
  // Opens `path` as written (no lookup of the name's letter case). Error()
  // tells how that went.
  explicit PlainFile(const std::string& path);
  ~PlainFile();
  PlainFile(const PlainFile&) = delete;
  PlainFile& operator=(const PlainFile&) = delete;

  // 0 when the file is open, else the errno value: EISDIR for a directory,
  // EACCES for any other file that is not a plain file.
  int Error() const { return error_; }
  // The file's size when it was opened.
  std::uint64_t Size() const { return size_; }

  // Reads up to `size` bytes, trying again when a signal interrupts. Gives 0
  // and the count read in `got` (0 at the end of the file), or an errno value.
  int Read(char* out, std::size_t size, std::size_t& got);

 private:
  int fd_ = -1;
  int error_ = 0;
  std::uint64_t size_ = 0;
};

}  // namespace zarn
