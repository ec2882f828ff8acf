#include "output/PrintJob.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <string_view>

extern char** environ;

namespace zarn {
namespace {

int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void SleepMs(int ms) {
  timespec ts{ms / 1000, (ms % 1000) * 1000000L};
  while (::nanosleep(&ts, &ts) != 0 && errno == EINTR) {
  }
}

// Writes all bytes to a non-blocking descriptor. Gives 0 or an errno value;
// ETIMEDOUT when the reader takes nothing for timeoutMs.
int WriteAll(int fd, std::string_view bytes, int timeoutMs) {
  int64_t deadline = NowMs() + timeoutMs;
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
      deadline = NowMs() + timeoutMs;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return errno;
    const int64_t left = deadline - NowMs();
    if (left <= 0) return ETIMEDOUT;
    pollfd p{fd, POLLOUT, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(std::min<int64_t>(left, 100)));
    // Some devices report ready without taking data; do not spin on them.
    if (ready > 0 && !(p.revents & POLLERR)) SleepMs(1);
  }
  return 0;
}

// Blocks SIGPIPE for the calling thread while it lives, so that a command
// that stops reading gives EPIPE instead of ending the program; a SIGPIPE
// raised meanwhile is taken away before the old mask comes back.
class SigpipeBlock {
 public:
  SigpipeBlock() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    wasPending_ = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipe_, &old_);
  }
  ~SigpipeBlock() {
    if (!wasPending_) {
      const timespec zero{0, 0};
      while (sigtimedwait(&pipe_, nullptr, &zero) == SIGPIPE) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &old_, nullptr);
  }
  SigpipeBlock(const SigpipeBlock&) = delete;
  SigpipeBlock& operator=(const SigpipeBlock&) = delete;

 private:
  sigset_t pipe_;
  sigset_t old_;
  bool wasPending_ = false;
};

// Waits for the child to end, up to timeoutMs. Gives true with its status.
bool WaitForChild(pid_t pid, int timeoutMs, int& status) {
#ifdef SYS_pidfd_open
  const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
  if (pidfd >= 0) {
    pollfd p{pidfd, POLLIN, 0};
    const int64_t deadline = NowMs() + timeoutMs;
    int ready;
    do {
      const int64_t left = std::max<int64_t>(0, deadline - NowMs());
      ready = ::poll(&p, 1, static_cast<int>(left));
    } while (ready < 0 && errno == EINTR);
    ::close(pidfd);
    if (ready <= 0) return false;
    return ::waitpid(pid, &status, 0) == pid;
  }
#endif
  const int64_t deadline = NowMs() + timeoutMs;
  for (;;) {
    const pid_t r = ::waitpid(pid, &status, WNOHANG);
    if (r == pid) return true;
    if (r < 0 && errno != EINTR) return false;
    if (NowMs() >= deadline) return false;
    SleepMs(10);
  }
}

int RunCommand(const std::string& command, const std::string& bytes, int timeoutMs) {
  if (command.find_first_not_of(" \t") == std::string::npos) return EINVAL;
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return errno;

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[0], 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
#endif

  // The command starts clean: no blocked signals, the usual dispositions,
  // and a process group of its own so that a stuck job can be ended whole.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attr, &none);
  sigset_t defaults;
  sigemptyset(&defaults);
  for (int sig : {SIGPIPE, SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP, SIGTTIN, SIGTTOU, SIGCHLD, SIGALRM,
                  SIGWINCH, SIGCONT, SIGUSR1, SIGUSR2}) {
    sigaddset(&defaults, sig);
  }
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setpgroup(&attr, 0);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

  char sh[] = "sh";
  char dashC[] = "-c";
  std::string commandCopy = command;
  char* argv[] = {sh, dashC, commandCopy.data(), nullptr};
  pid_t pid = -1;
  const int spawnError = posix_spawn(&pid, "/bin/sh", &actions, &attr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  ::close(fds[0]);
  if (spawnError != 0) {
    ::close(fds[1]);
    return spawnError;
  }

  int writeError;
  {
    SigpipeBlock block;
    ::fcntl(fds[1], F_SETFL, ::fcntl(fds[1], F_GETFL) | O_NONBLOCK);
    writeError = WriteAll(fds[1], bytes, timeoutMs);
    ::close(fds[1]);
  }

  int status = 0;
  if (writeError == ETIMEDOUT || !WaitForChild(pid, timeoutMs, status)) {
    ::kill(-pid, SIGKILL);
    ::kill(pid, SIGKILL);
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return ETIMEDOUT;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return EIO;
  return writeError;  // 0, or EPIPE when the command did not take it all
}

// Whether a missing target may be created: only as a plain file outside
// /dev, where a missing name is a printer that is not there, not a file to
// make.
bool MayCreate(const std::string& path) {
  const auto slash = path.find_last_of('/');
  const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  char resolved[PATH_MAX];
  if (::realpath(dir.c_str(), resolved) == nullptr) return false;
  const std::string_view real(resolved);
  return real != "/dev" && !real.starts_with("/dev/");
}

int WriteToFile(const std::string& path, const std::string& bytes, int timeoutMs) {
  constexpr int kFlags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
  int fd = ::open(path.c_str(), kFlags);
  if (fd < 0 && errno == ENOENT) {
    if (!MayCreate(path)) return ENOENT;
    fd = ::open(path.c_str(), kFlags | O_CREAT, 0644);
  }
  if (fd < 0) return errno;
  // A plain file that cannot take the whole job (a full disk) is cut back
  // to where it was, so that no part of the job stays in it.
  struct stat st {};
  const bool plain = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  const off_t before = plain ? st.st_size : 0;
  int error = WriteAll(fd, bytes, timeoutMs);
  bool cut = true;  // cutting back can fail too; the error of the write is the one reported
  if (error != 0 && plain) cut = ::ftruncate(fd, before) == 0;
  if (::close(fd) != 0 && error == 0 && errno != EINTR) {
    error = errno;
    if (plain) cut = ::truncate(path.c_str(), before) == 0;
  }
  static_cast<void>(cut);
  return error;
}

bool IsExecutableFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

int PrintJob(const std::string& target, const std::string& bytes, int timeoutMs) {
  if (!target.empty() && target[0] == '|') return RunCommand(target.substr(1), bytes, timeoutMs);
  return WriteToFile(target, bytes, timeoutMs);
}

std::string DefaultPrinterTarget() {
  if (const char* env = std::getenv("ZARN_PRINTER"); env != nullptr && *env != '\0') return env;
  const char* path = std::getenv("PATH");
  std::string_view dirs = path != nullptr ? path : "/usr/bin:/bin";
  while (!dirs.empty()) {
    const auto colon = dirs.find(':');
    const std::string_view dir = dirs.substr(0, colon);
    dirs = colon == std::string_view::npos ? std::string_view{} : dirs.substr(colon + 1);
    // Only absolute directories: the current directory does not choose the printer.
    if (dir.empty() || dir[0] != '/') continue;
    if (IsExecutableFile(std::string(dir) + "/lp")) return "|lp -o raw";
  }
  return "/dev/lp0";
}

}  // namespace zarn
