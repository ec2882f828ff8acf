#include "winsys/Printer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace winsys {
namespace {

using Clock = std::chrono::steady_clock;

int MillisecondsLeft(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left <= 0 ? 0 : static_cast<int>(left);
}

// Writes all bytes to a non-blocking descriptor, waiting for it to take more
// until the deadline. Gives 0 or an errno value (ETIMEDOUT at the deadline).
int WriteAll(int fd, const std::string& bytes, Clock::time_point deadline) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n >= 0) {
      done += static_cast<std::size_t>(n);
      continue;
    }
    if (errno == EINTR) continue;
    if (errno != EAGAIN) return errno;
    const int wait = MillisecondsLeft(deadline);
    if (wait == 0) return ETIMEDOUT;
    pollfd pfd{fd, POLLOUT, 0};
    if (::poll(&pfd, 1, wait) < 0 && errno != EINTR) return errno;
  }
  return 0;
}

// Waits for the child until the deadline; false when it is still running.
bool WaitChild(pid_t pid, int& status, Clock::time_point deadline) {
  for (;;) {
    const pid_t r = ::waitpid(pid, &status, WNOHANG);
    if (r == pid) return true;
    if (r < 0 && errno != EINTR) {
      status = 0;
      return true;  // not our child any more: nothing to wait for
    }
    if (MillisecondsLeft(deadline) == 0) return false;
    const timespec pause{0, 10 * 1000 * 1000};
    ::nanosleep(&pause, nullptr);
  }
}

int PipeToCommand(const std::string& command, const std::string& bytes, Clock::time_point deadline) {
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
    // A process group of its own, so that a command that does not end can be
    // stopped with everything it started.
    ::setpgid(0, 0);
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
  ::setpgid(pid, pid);  // also here, so that the group exists before a kill
  ::close(fds[0]);
  ::fcntl(fds[1], F_SETFL, ::fcntl(fds[1], F_GETFL) | O_NONBLOCK);
  auto* old = ::signal(SIGPIPE, SIG_IGN);
  int err = WriteAll(fds[1], bytes, deadline);
  ::close(fds[1]);
  ::signal(SIGPIPE, old);
  int status = 0;
  if (!WaitChild(pid, status, deadline)) {
    ::kill(-pid, SIGKILL);
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return ETIMEDOUT;
  }
  if (err == EPIPE || err == 0) {
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) err = EIO;
  }
  return err;
}

}  // namespace

int PrintJob(const std::string& target, const std::string& bytes, std::chrono::milliseconds deadline) {
  const Clock::time_point end = Clock::now() + deadline;
  if (!target.empty() && target[0] == '|') return PipeToCommand(target.substr(1), bytes, end);
  // Non-blocking, so that a device that takes nothing (a printer switched
  // off, a pipe without a reader) times out instead of hanging the program.
  const int fd =
      ::open(target.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
  if (fd < 0) return errno;
  int err = WriteAll(fd, bytes, end);
  if (::close(fd) != 0 && err == 0) err = errno;
  return err;
}

std::string DefaultPrinterTarget() {
  if (const char* env = std::getenv("ZARN_PRINTER"); env != nullptr && *env != '\0') return env;
  if (::system("command -v lp >/dev/null 2>&1") == 0) return "|lp -o raw";
  return "/dev/lp0";
}

}  // namespace winsys
