#include "winsys/platform/TerminalGuard.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace winsys {
namespace {

// Everything the signal handlers read lives in fixed storage that is only
// changed with all signals blocked, so a handler never sees half an update.

constexpr std::size_t kMaxChanges = 16;
constexpr std::size_t kMaxSequence = 96;

struct Change {
  char enter[kMaxSequence];
  char undo[kMaxSequence];
  std::size_t enterLen;
  std::size_t undoLen;
  bool library;  // undone by the library on the normal path
  bool undone;   // undo already sent on the normal path
};

constexpr int kQuitSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// Signals whose default action ends the program at once; they get a handler
// only where that default is still in force (one that is ignored, or that
// someone else handles, is left so).
constexpr int kEndingSignals[] = {SIGQUIT, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2, SIGVTALRM,
                                  SIGXCPU, SIGXFSZ, SIGSYS,  SIGPOLL, SIGPWR};
constexpr int kOtherSignals[] = {SIGWINCH, SIGTSTP, SIGCONT};

struct State {
  bool active = false;
  int fd = -1;
  int wakeRead = -1;
  int wakeWrite = -1;
  unsigned graceSeconds = 0;
  termios original{};
  termios program{};
  bool haveProgram = false;
  std::array<Change, kMaxChanges> changes{};
  std::size_t changeCount = 0;
  struct sigaction old[NSIG] {};
  bool installed[NSIG]{};
  struct sigaction oldAlarm {};
  volatile sig_atomic_t alarmInstalled = 0;
};

State g;

volatile sig_atomic_t gResize = 0;
volatile sig_atomic_t gResumed = 0;
volatile sig_atomic_t gQuitSignal = 0;  // the first quit signal, 0 when none came
volatile sig_atomic_t gSkipContinue = 0;
bool gQuitReported = false;
bool gAtExitRegistered = false;

void WriteAll(int fd, const char* data, std::size_t len) {
  while (len > 0) {
    const ssize_t n = ::write(fd, data, len);
    if (n < 0) {
      if (errno == EINTR) continue;
      return;
    }
    data += n;
    len -= static_cast<std::size_t>(n);
  }
}

void Wake() {
  const int saved = errno;
  if (g.wakeWrite >= 0) {
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(g.wakeWrite, &c, 1);
  }
  errno = saved;
}

// Puts the terminal back as it was found. Async-signal-safe.
void RestoreTerminal() {
  if (!g.active || g.fd < 0) return;
  for (std::size_t i = g.changeCount; i-- > 0;) {
    const Change& c = g.changes[i];
    WriteAll(g.fd, c.undo, c.undoLen);
  }
  ::tcsetattr(g.fd, TCSANOW, &g.original);
}

// Sets the program's modes and the recorded changes again. Async-signal-safe.
void ReenterTerminal() {
  if (!g.active || g.fd < 0) return;
  if (g.haveProgram) ::tcsetattr(g.fd, TCSANOW, &g.program);
  for (std::size_t i = 0; i < g.changeCount; ++i) {
    const Change& c = g.changes[i];
    if (!c.undone) WriteAll(g.fd, c.enter, c.enterLen);
  }
}

// Lets a signal take its default course (end the process, or stop it).
void RaiseDefault(int sig) {
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  ::sigaction(sig, &dfl, nullptr);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  ::raise(sig);
  ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

void OnAlarm(int) {
  const int sig = gQuitSignal;
  if (sig == 0) return;
  RestoreTerminal();
  RaiseDefault(sig);
}

void OnQuit(int sig) {
  if (gQuitSignal != 0) {
    // Asked twice: the program did not get to its end; end it here.
    RestoreTerminal();
    RaiseDefault(sig);
    return;
  }
  gQuitSignal = sig;
  if (g.graceSeconds > 0) {
    struct sigaction sa {};
    sa.sa_handler = OnAlarm;
    sigfillset(&sa.sa_mask);
    if (::sigaction(SIGALRM, &sa, &g.oldAlarm) == 0) g.alarmInstalled = 1;
    ::alarm(g.graceSeconds);
  }
  Wake();
}

void OnEnding(int sig) {
  RestoreTerminal();
  RaiseDefault(sig);
}

void OnFatal(int sig) {
  RestoreTerminal();
  // The previous handler takes over: the raised signal is delivered to it as
  // soon as this handler returns (and a fault repeats there if it must).
  ::sigaction(sig, &g.old[sig], nullptr);
  ::raise(sig);
}

void OnStop(int) {
  const int saved = errno;
  RestoreTerminal();
  RaiseDefault(SIGTSTP);  // stops here until SIGCONT
  // Going on, either continued or because the stop was discarded (a process
  // group without a shell to continue it is not stopped): take the terminal
  // back now, and leave nothing for the SIGCONT handler to repeat.
  ReenterTerminal();
  sigset_t pending;
  sigemptyset(&pending);
  ::sigpending(&pending);
  gSkipContinue = sigismember(&pending, SIGCONT) == 1 ? 1 : 0;
  gResumed = 1;
  Wake();
  // Take the stop signal back for the next time.
  struct sigaction sa {};
  sa.sa_handler = OnStop;
  sigfillset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  ::sigaction(SIGTSTP, &sa, nullptr);
  errno = saved;
}

void OnContinue(int) {
  const int saved = errno;
  if (gSkipContinue) {
    gSkipContinue = 0;
  } else {
    // Continued after a stop that was not ours (SIGSTOP).
    ReenterTerminal();
    gResumed = 1;
    Wake();
  }
  errno = saved;
}

void OnResize(int) {
  gResize = 1;
  Wake();
}

void Install(int sig, void (*handler)(int)) {
  struct sigaction sa {};
  sa.sa_handler = handler;
  sigfillset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  if (::sigaction(sig, &sa, &g.old[sig]) == 0) g.installed[sig] = true;
}

// Installs the handler only while the signal has its default action.
void InstallOverDefault(int sig, void (*handler)(int)) {
  struct sigaction now {};
  if (::sigaction(sig, nullptr, &now) == 0 && now.sa_handler == SIG_DFL && !(now.sa_flags & SA_SIGINFO))
    Install(sig, handler);
}

// Blocks every signal for the lifetime of the object.
class SignalBlock {
 public:
  SignalBlock() {
    sigset_t all;
    sigfillset(&all);
    ::sigprocmask(SIG_BLOCK, &all, &old_);
  }
  ~SignalBlock() { ::sigprocmask(SIG_SETMASK, &old_, nullptr); }
  SignalBlock(const SignalBlock&) = delete;
  SignalBlock& operator=(const SignalBlock&) = delete;

 private:
  sigset_t old_;
};

void AtExit() {
  // exit() without the guard's destructor: still leave the terminal usable.
  SignalBlock block;
  RestoreTerminal();
}

void AddChange(std::string_view enter, std::string_view undo, bool library) {
  if (enter.size() > kMaxSequence || undo.size() > kMaxSequence) throw std::length_error("terminal sequence");
  SignalBlock block;
  if (g.changeCount == kMaxChanges) throw std::length_error("too many terminal changes");
  Change& c = g.changes[g.changeCount];
  std::memcpy(c.enter, enter.data(), enter.size());
  std::memcpy(c.undo, undo.data(), undo.size());
  c.enterLen = enter.size();
  c.undoLen = undo.size();
  c.library = library;
  c.undone = false;
  ++g.changeCount;
}

}  // namespace

TerminalGuard::TerminalGuard(int ttyFd, const TerminalGuardOptions& options) {
  if (g.active) throw std::logic_error("a terminal guard exists already");
  termios original{};
  if (::tcgetattr(ttyFd, &original) != 0)
    throw std::system_error(errno, std::generic_category(), "tcgetattr");
  int pipeFds[2];
  if (::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0)
    throw std::system_error(errno, std::generic_category(), "pipe");
  {
    SignalBlock block;
    g = State{};
    g.fd = ttyFd;
    g.original = original;
    g.wakeRead = pipeFds[0];
    g.wakeWrite = pipeFds[1];
    g.graceSeconds = options.quitGraceSeconds;
    g.active = true;
    gResize = 0;
    gResumed = 0;
    gQuitSignal = 0;
    gSkipContinue = 0;
    gQuitReported = false;
    for (int sig : kQuitSignals) Install(sig, OnQuit);
    for (int sig : kFatalSignals) Install(sig, OnFatal);
    for (int sig : kEndingSignals) InstallOverDefault(sig, OnEnding);
    Install(SIGWINCH, OnResize);
    Install(SIGTSTP, OnStop);
    Install(SIGCONT, OnContinue);
  }
  if (!gAtExitRegistered) {
    std::atexit(AtExit);
    gAtExitRegistered = true;
  }
}

TerminalGuard::~TerminalGuard() {
  UndoRecorded();
  SignalBlock block;
  ::tcsetattr(g.fd, TCSADRAIN, &g.original);
  for (int sig : kQuitSignals) {
    if (g.installed[sig]) ::sigaction(sig, &g.old[sig], nullptr);
  }
  for (int sig : kFatalSignals) {
    if (g.installed[sig]) ::sigaction(sig, &g.old[sig], nullptr);
  }
  if (g.alarmInstalled) {
    ::alarm(0);
    ::sigaction(SIGALRM, &g.oldAlarm, nullptr);
  }
  for (int sig : kEndingSignals) {
    if (g.installed[sig]) ::sigaction(sig, &g.old[sig], nullptr);
  }
  for (int sig : kOtherSignals) {
    if (g.installed[sig]) ::sigaction(sig, &g.old[sig], nullptr);
  }
  ::close(g.wakeRead);
  ::close(g.wakeWrite);
  g.active = false;
  g.fd = g.wakeRead = g.wakeWrite = -1;
  g.changeCount = 0;
}

void TerminalGuard::Record(std::string_view enter, std::string_view undo) {
  AddChange(enter, undo, false);
  WriteAll(g.fd, enter.data(), enter.size());
}

void TerminalGuard::RecordLibrary(std::string_view enter, std::string_view undo) {
  AddChange(enter, undo, true);
}

void TerminalGuard::SaveProgramModes() {
  termios modes{};
  if (::tcgetattr(g.fd, &modes) != 0) return;
  SignalBlock block;
  g.program = modes;
  g.haveProgram = true;
}

void TerminalGuard::UndoRecorded() {
  SignalBlock block;
  for (std::size_t i = g.changeCount; i-- > 0;) {
    Change& c = g.changes[i];
    if (c.library || c.undone) continue;
    WriteAll(g.fd, c.undo, c.undoLen);
    c.undone = true;
    // Sent: neither a signal handler nor a resume repeats it.
    c.undoLen = 0;
  }
}

int TerminalGuard::WakeFd() const { return g.wakeRead; }

GuardSignals TerminalGuard::TakeSignals() {
  char buf[64];
  while (::read(g.wakeRead, buf, sizeof buf) > 0) {
  }
  GuardSignals s;
  if (gResize) {
    gResize = 0;
    s.resize = true;
  }
  if (gResumed) {
    gResumed = 0;
    s.resumed = true;
  }
  // A quit is reported once; the first signal stays noted so that a second
  // one ends the program.
  if (gQuitSignal != 0 && !gQuitReported) {
    gQuitReported = true;
    s.quit = true;
  }
  return s;
}

int TerminalGuard::QuitSignal() const { return gQuitSignal; }

void TerminalGuard::Stop() { ::raise(SIGTSTP); }

void TerminalGuard::NoteHangup() {
  if (gQuitSignal == 0) ::raise(SIGHUP);
}

bool TerminalGuard::QuerySize(int& rows, int& columns) const {
  winsize ws{};
  if (::ioctl(g.fd, TIOCGWINSZ, &ws) != 0 || ws.ws_row == 0 || ws.ws_col == 0) return false;
  rows = ws.ws_row;
  columns = ws.ws_col;
  return true;
}

void EndBySignal(int sig) {
  RaiseDefault(sig);
  // Only a signal whose default is to be ignored gets here.
  ::_exit(128 + sig);
}

}  // namespace winsys
