#include "display/SettingsFile.h"

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "base/DosFile.h"
#include "base/NumericValue.h"
#include "base/PlainFile.h"

namespace zarn {
namespace {

// Reads the file's numbers one byte at a time, so that a file of any size is
// judged without holding it whole. Each of the first 19 lines must be:
// blanks, an optional "-", digits, blanks, then CR LF or LF (or the end of
// the file after the last number).
class SettingsParser {
 public:
  enum class Status { Reading, Done, Failed };

  Status status() const { return status_; }
  const DisplaySettings& settings() const { return settings_; }

  void Feed(std::string_view bytes) {
    for (const char c : bytes) {
      if (status_ != Status::Reading) return;
      if (++consumed_ > kSettingsReadLimit) {
        status_ = Status::Failed;
        return;
      }
      Step(static_cast<unsigned char>(c));
    }
  }

  // The end of the file: a last number needs no line end after it.
  void Finish() {
    if (status_ != Status::Reading) return;
    if (state_ == State::Digits || state_ == State::AfterNumber || state_ == State::AfterCr) {
      EndNumber();
    }
    if (status_ == Status::Reading) status_ = Status::Failed;
  }

 private:
  enum class State { BeforeNumber, Sign, Digits, AfterNumber, AfterCr };

  static bool IsBlank(unsigned char c) { return c == ' ' || c == '\t'; }
  static bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

  void Step(unsigned char c) {
    switch (state_) {
      case State::BeforeNumber:
        if (IsBlank(c)) return;
        if (c == '-') {
          negative_ = true;
          state_ = State::Sign;
          return;
        }
        if (IsDigit(c)) return StartDigits(c);
        // A line without a number, or anything else, spoils the file.
        return Fail();
      case State::Sign:
        if (IsDigit(c)) return StartDigits(c);
        return Fail();
      case State::Digits:
        if (IsDigit(c)) return AddDigit(c);
        [[fallthrough]];
      case State::AfterNumber:
        if (IsBlank(c)) {
          state_ = State::AfterNumber;
          return;
        }
        if (c == '\r') {
          state_ = State::AfterCr;
          return;
        }
        if (c == '\n') return EndNumber();
        return Fail();
      case State::AfterCr:
        if (c == '\n') return EndNumber();
        return Fail();
    }
  }

  void StartDigits(unsigned char c) {
    state_ = State::Digits;
    magnitude_ = 0;
    AddDigit(c);
  }

  void AddDigit(unsigned char c) {
    magnitude_ = magnitude_ * 10 + (c - '0');
    // Beyond 16 bits: no need to read the remaining digits.
    if (magnitude_ > 32768) Fail();
  }

  void EndNumber() {
    const long value = negative_ ? -magnitude_ : magnitude_;
    if (count_ < kScreenSettingCount) {
      const std::optional<int16_t> stored = StoredSettingValue(count_, value);
      if (!stored) return Fail();
      settings_.screen[static_cast<std::size_t>(count_)] = *stored;
    } else {
      if (!WallpaperIndexValid(value)) return Fail();
      settings_.wallpaper = static_cast<int16_t>(value);
    }
    ++count_;
    negative_ = false;
    magnitude_ = 0;
    state_ = State::BeforeNumber;
    if (count_ == kSettingsFileNumberCount) status_ = Status::Done;
  }

  void Fail() { status_ = Status::Failed; }

  Status status_ = Status::Reading;
  State state_ = State::BeforeNumber;
  bool negative_ = false;
  long magnitude_ = 0;
  int count_ = 0;
  std::size_t consumed_ = 0;
  DisplaySettings settings_;
};

// Writes all of `text`; 0 or the errno value.
int WriteAll(int fd, std::string_view text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return EIO;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

// Closes `fd`; gives the close error unless an earlier one is given.
int CloseKeepingFirstError(int fd, int err) {
  if (::close(fd) != 0 && err == 0 && errno != EINTR) return errno;
  return err;
}

// The file that a save replaces: a symbolic link is followed, so that the
// link stays and the file it names gets the new settings.
std::string SaveTarget(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) != nullptr) return resolved;
  }
  return path;
}

// A device or pipe cannot be renamed over: it is written in place.
int WriteInPlace(const std::string& path, std::string_view text) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return errno;
  return CloseKeepingFirstError(fd, WriteAll(fd, text));
}

// Opens a new, unused file in `dir` for the text to be saved.
int CreateTempFile(const std::string& dir, const std::string& base, std::string& tempPath) {
  for (int attempt = 0; attempt < 1000; ++attempt) {
    tempPath = dir + "/." + base + "." + std::to_string(::getpid()) + "." + std::to_string(attempt) + ".tmp";
    const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

std::optional<DisplaySettings> ParseSettingsText(std::string_view bytes) {
  SettingsParser parser;
  parser.Feed(bytes);
  parser.Finish();
  if (parser.status() != SettingsParser::Status::Done) return std::nullopt;
  return parser.settings();
}

std::string SettingsFileText(const DisplaySettings& settings) {
  std::string text;
  const auto line = [&text](int16_t value) { text += NumberText(value) + " \r\n"; };
  for (const int16_t value : settings.screen) line(value);
  line(settings.wallpaper);
  return text;
}

std::optional<DisplaySettings> ReadSettingsFile(const std::string& path) {
  const std::string resolved = ResolveDosPath(path);
  if (resolved.empty()) return std::nullopt;
  PlainFile file(resolved);
  if (file.Error() != 0) return std::nullopt;
  SettingsParser parser;
  char buf[4096];
  while (parser.status() == SettingsParser::Status::Reading) {
    std::size_t got = 0;
    if (file.Read(buf, sizeof buf, got) != 0) return std::nullopt;
    if (got == 0) {
      parser.Finish();
      break;
    }
    parser.Feed(std::string_view(buf, got));
  }
  if (parser.status() != SettingsParser::Status::Done) return std::nullopt;
  return parser.settings();
}

DisplaySettings LoadSettingsFile(const std::string& path, const ScreenSettingValues& before) {
  if (std::optional<DisplaySettings> read = ReadSettingsFile(path)) return *read;
  return DisplaySettings{before, kDefaultWallpaper};
}

int SaveSettingsFile(const std::string& path, const DisplaySettings& settings) {
  const std::string resolved = ResolveDosPath(path);
  if (resolved.empty()) return ENOENT;
  const std::string target = SaveTarget(resolved);
  const std::string text = SettingsFileText(settings);

  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) return EISDIR;
  if (exists && !S_ISREG(old.st_mode)) return WriteInPlace(target, text);
  if (exists) {
    // A file that may not be written is not replaced either: the rename
    // below would get round its read-only mode. A file with no write
    // permission at all is read-only for the super-user too.
    if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return EACCES;
    if (::access(target.c_str(), W_OK) != 0 && (errno == EACCES || errno == EPERM || errno == EROFS))
      return errno;
  }

  const auto slash = target.find_last_of('/');
  const std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : target.substr(0, slash));
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);

  std::string tempPath;
  const int fd = CreateTempFile(dir, base, tempPath);
  if (fd < 0) return errno;
  int err = 0;
  // The new file keeps the permissions of the one it replaces.
  if (exists && ::fchmod(fd, old.st_mode & 07777) != 0) err = errno;
  if (err == 0) err = WriteAll(fd, text);
  if (err == 0 && ::fsync(fd) != 0) err = errno;
  err = CloseKeepingFirstError(fd, err);
  if (err == 0 && ::rename(tempPath.c_str(), target.c_str()) != 0) err = errno;
  if (err != 0) {
    ::unlink(tempPath.c_str());
    return err;
  }
  // Make the rename itself durable; the new file is in place either way.
  const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return 0;
}

}  // namespace zarn
