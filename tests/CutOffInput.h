// An input descriptor that reads as a device does that fails part way: the
// bytes given, then EIO. It is the master side of a pseudo-terminal whose
// slave side (in raw mode, so the bytes pass unchanged) writes them and is
// closed; a thread writes, so the bytes may be more than the terminal holds.
#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <string>
#include <thread>

namespace zarn::testing {

class CutOffInput {
 public:
  explicit CutOffInput(std::string bytes) : bytes_(std::move(bytes)) {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return;
    const char* name = ::ptsname(master_);
    const int slave = name == nullptr ? -1 : ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave < 0) return;
    termios modes{};
    ::tcgetattr(slave, &modes);
    ::cfmakeraw(&modes);
    ::tcsetattr(slave, TCSANOW, &modes);
    writer_ = std::thread([this, slave] {
      std::size_t done = 0;
      while (done < bytes_.size()) {
        const ssize_t n = ::write(slave, bytes_.data() + done, bytes_.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
      }
      ::close(slave);
    });
  }
  ~CutOffInput() {
    if (master_ >= 0) ::close(master_);  // a writer still waiting gives up
    if (writer_.joinable()) writer_.join();
  }
  CutOffInput(const CutOffInput&) = delete;
  CutOffInput& operator=(const CutOffInput&) = delete;

  bool ok() const { return writer_.joinable(); }
  // The descriptor to read.
  int fd() const { return master_; }

 private:
  std::string bytes_;
  int master_ = -1;
  std::thread writer_;
};

}  // namespace zarn::testing
