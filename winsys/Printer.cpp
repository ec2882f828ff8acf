#include "winsys/Printer.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace winsys {
namespace {

int WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

int PipeToCommand(const std::string& command, const std::string& bytes) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return errno;
  const pid_t pid = ::fork();
  if (pid < 0) {
    const int err = errno;
    ::close(fds[0]);
    ::close(fds[1]);
    return err;
  }
  if (pid == 0) {
    ::dup2(fds[0], 0);
    const int devnull = ::open("/dev/null", O_WRONLY);
    if (devnull >= 0) {
      ::dup2(devnull, 1);
      ::dup2(devnull, 2);
    }
    ::signal(SIGPIPE, SIG_DFL);
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(fds[0]);
  auto* old = ::signal(SIGPIPE, SIG_IGN);
  int err = WriteAll(fds[1], bytes);
  ::close(fds[1]);
  ::signal(SIGPIPE, old);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (err == EPIPE || err == 0) {
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) err = EIO;
  }
  return err;
}

}  // namespace

int PrintJob(const std::string& target, const std::string& bytes) {
  if (!target.empty() && target[0] == '|') return PipeToCommand(target.substr(1), bytes);
  const int fd = ::open(target.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, 0644);
  if (fd < 0) return errno;
  int err = WriteAll(fd, bytes);
  if (::close(fd) != 0 && err == 0) err = errno;
  return err;
}

std::string DefaultPrinterTarget() {
  if (const char* env = std::getenv("ZARN_PRINTER"); env != nullptr && *env != '\0') return env;
  if (::system("command -v lp >/dev/null 2>&1") == 0) return "|lp -o raw";
  return "/dev/lp0";
}

}  // namespace winsys
