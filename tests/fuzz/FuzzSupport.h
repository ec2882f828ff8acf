// Helpers shared by the fuzz targets: the program's data directory, a private
// scratch directory, and the splitting of an input into a file and field texts.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace zarn::fuzz {

// The directory given by ZARN_FUZZ_DATA, else the data/ of the source tree.
inline std::string DataDir() {
  const char* env = std::getenv("ZARN_FUZZ_DATA");
  return env != nullptr && *env != '\0' ? std::string(env) : std::string(ZARN_FUZZ_DATA_DIR);
}

// Makes the current directory the given one; a fuzz run without it is useless.
inline void EnterDirectory(const std::string& dir) {
  if (::chdir(dir.c_str()) != 0) {
    std::perror(dir.c_str());
    std::abort();
  }
}

// A fresh directory under TMPDIR (or /tmp) that becomes the current directory.
// It lives as long as the fuzzing process; the files in it are rewritten by
// every input.
inline std::string EnterScratchDirectory() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/zarn-fuzz-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) {
    std::perror("mkdtemp");
    std::abort();
  }
  EnterDirectory(pattern);
  return pattern;
}

inline void WriteFile(const std::string& name, std::string_view bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::perror(name.c_str());
    std::abort();
  }
}

inline void CopyFile(const std::string& from, const std::string& to) {
  std::ifstream in(from, std::ios::binary);
  if (!in) {
    std::perror(from.c_str());
    std::abort();
  }
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  WriteFile(to, bytes);
}

// An input made of a file's bytes, then a NUL byte, then lines of text (the
// last NUL separates them, so the file may hold NUL bytes itself). Without a
// NUL the whole input is the file and there are no lines.
struct FileAndLines {
  std::string_view file;
  std::vector<std::string> lines;
};

inline std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    lines.emplace_back(text.substr(pos, end - pos));
    pos = end + 1;
  }
  return lines;
}

inline FileAndLines SplitFileAndLines(const uint8_t* data, std::size_t size) {
  const std::string_view all(reinterpret_cast<const char*>(data), size);
  const std::size_t nul = all.rfind('\0');
  if (nul == std::string_view::npos) return {all, {}};
  return {all.substr(0, nul), SplitLines(all.substr(nul + 1))};
}

}  // namespace zarn::fuzz
