#include "winsys/platform/TerminalGuard.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/resource.h>

#include <stdexcept>

#include "tests/PtyPair.h"

namespace winsys {
namespace {

using testing::PtyPair;
using testing::SameModes;
using testing::WaitChild;

// What the program does to its terminal: raw modes and a few recorded changes.
void EnterProgramModes(TerminalGuard& guard, int fd) {
  termios raw{};
  ::tcgetattr(fd, &raw);
  ::cfmakeraw(&raw);
  ::tcsetattr(fd, TCSANOW, &raw);
  guard.SaveProgramModes();
  guard.RecordLibrary("<screen>", "<noscreen>");
  guard.Record("<mouse>", "<nomouse>");
  guard.Record("<keys>", "<nokeys>");
}

bool Readable(int fd) {
  pollfd p{fd, POLLIN, 0};
  return ::poll(&p, 1, 0) == 1;
}

class TerminalGuardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(pty_.ok());
    original_ = pty_.Modes();
  }
  PtyPair pty_;
  termios original_{};
};

TEST_F(TerminalGuardTest, NormalEndUndoesInReverseAndRestoresModes) {
  {
    TerminalGuard guard(pty_.slave());
    EnterProgramModes(guard, pty_.slave());
    EXPECT_EQ(pty_.Read(1000), "<mouse><keys>");
    EXPECT_FALSE(SameModes(pty_.Modes(), original_));
    guard.UndoRecorded();
    EXPECT_EQ(pty_.Read(1000), "<nokeys><nomouse>");
  }
  // The library's own changes are the library's to undo on this path.
  EXPECT_EQ(pty_.Read(), "");
  EXPECT_TRUE(SameModes(pty_.Modes(), original_));
}

TEST_F(TerminalGuardTest, DestructorUndoesWhatIsStillDue) {
  {
    TerminalGuard guard(pty_.slave());
    EnterProgramModes(guard, pty_.slave());
    pty_.Read(1000);
  }
  EXPECT_EQ(pty_.Read(1000), "<nokeys><nomouse>");
  EXPECT_TRUE(SameModes(pty_.Modes(), original_));
}

TEST_F(TerminalGuardTest, OnlyOneGuardAtATime) {
  TerminalGuard guard(pty_.slave());
  EXPECT_THROW(TerminalGuard second(pty_.slave()), std::logic_error);
}

TEST_F(TerminalGuardTest, NotATerminal) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  EXPECT_THROW(TerminalGuard guard(fds[0]), std::system_error);
  ::close(fds[0]);
  ::close(fds[1]);
}

TEST_F(TerminalGuardTest, SignalsAreNotedAndWakeTheLoop) {
  TerminalGuard guard(pty_.slave(), TerminalGuardOptions{0});
  EXPECT_FALSE(Readable(guard.WakeFd()));
  ::raise(SIGWINCH);
  EXPECT_TRUE(Readable(guard.WakeFd()));
  GuardSignals s = guard.TakeSignals();
  EXPECT_TRUE(s.resize);
  EXPECT_FALSE(s.quit);
  EXPECT_FALSE(Readable(guard.WakeFd()));
  ::raise(SIGTERM);
  EXPECT_TRUE(Readable(guard.WakeFd()));
  s = guard.TakeSignals();
  EXPECT_TRUE(s.quit);
  EXPECT_FALSE(s.resize);
  // Told once.
  EXPECT_FALSE(guard.TakeSignals().quit);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitizerEndsFaults = true;  // its own fault handler ends the process with a report
#else
constexpr bool kSanitizerEndsFaults = false;
#endif

// The child ended by the signal, or by the handler that was there before the
// guard (a sanitizer's).
bool EndedBy(int status, int sig) {
  if (WIFSIGNALED(status)) return WTERMSIG(status) == sig;
  return kSanitizerEndsFaults && WIFEXITED(status) && WEXITSTATUS(status) != 0;
}

// Runs body in a child process on the slave side with a guard and the
// program's modes set up; gives the wait status.
template <typename Body>
int InChild(PtyPair& pty, const TerminalGuardOptions& options, Body body, int waitMs = 10000) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    rlimit none{0, 0};
    ::setrlimit(RLIMIT_CORE, &none);
    {
      TerminalGuard guard(pty.slave(), options);
      EnterProgramModes(guard, pty.slave());
      body(guard);
    }
    ::_exit(0);
  }
  return WaitChild(pid, waitMs);
}

TEST_F(TerminalGuardTest, FatalSignalsRestoreTheTerminalAndEndTheProgram) {
  for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
    const int status = InChild(pty_, {}, [sig](TerminalGuard&) { ::raise(sig); });
    EXPECT_TRUE(EndedBy(status, sig)) << strsignal(sig);
    EXPECT_EQ(pty_.Read(1000), "<mouse><keys><nokeys><nomouse><noscreen>") << strsignal(sig);
    EXPECT_TRUE(SameModes(pty_.Modes(), original_)) << strsignal(sig);
  }
}

TEST_F(TerminalGuardTest, SignalsThatEndAProgramRestoreTheTerminalFirst) {
  for (int sig : {SIGQUIT, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2, SIGVTALRM, SIGXCPU, SIGPWR}) {
    const int status = InChild(pty_, {}, [sig](TerminalGuard&) {
      ::raise(sig);
      ::_exit(5);  // not reached
    });
    ASSERT_TRUE(WIFSIGNALED(status)) << strsignal(sig);
    EXPECT_EQ(WTERMSIG(status), sig);
    EXPECT_EQ(pty_.Read(1000), "<mouse><keys><nokeys><nomouse><noscreen>") << strsignal(sig);
    EXPECT_TRUE(SameModes(pty_.Modes(), original_)) << strsignal(sig);
  }
}

TEST_F(TerminalGuardTest, AnEndingSignalThatIsIgnoredStaysIgnored) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::signal(SIGUSR1, SIG_IGN);
    {
      TerminalGuard guard(pty_.slave());
      EnterProgramModes(guard, pty_.slave());
      ::raise(SIGUSR1);
    }
    ::_exit(::signal(SIGUSR1, SIG_DFL) == SIG_IGN ? 0 : 6);
  }
  const int status = WaitChild(pid, 10000);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // The normal end, nothing from a handler.
  EXPECT_EQ(pty_.Read(1000), "<mouse><keys><nokeys><nomouse>");
}

TEST_F(TerminalGuardTest, AProgramAskedToQuitEndsByTheSignalOnceRestored) {
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      int quit = 0;
      {
        TerminalGuard guard(pty_.slave(), TerminalGuardOptions{0});
        EnterProgramModes(guard, pty_.slave());
        if (guard.QuitSignal() != 0) ::_exit(7);
        ::raise(sig);
        if (!guard.TakeSignals().quit) ::_exit(8);
        quit = guard.QuitSignal();
      }
      EndBySignal(quit);
    }
    const int status = WaitChild(pid, 10000);
    ASSERT_TRUE(WIFSIGNALED(status)) << strsignal(sig);
    EXPECT_EQ(WTERMSIG(status), sig);
    EXPECT_EQ(pty_.Read(1000), "<mouse><keys><nokeys><nomouse>") << strsignal(sig);
    EXPECT_TRUE(SameModes(pty_.Modes(), original_)) << strsignal(sig);
  }
}

TEST_F(TerminalGuardTest, RealFaultRestoresTheTerminal) {
  const int status = InChild(pty_, {}, [](TerminalGuard&) {
    // A page that may not be touched: a fault no checker sees coming.
    void* page = ::mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    *static_cast<volatile int*>(page) = 1;
  });
  EXPECT_TRUE(EndedBy(status, SIGSEGV));
  EXPECT_EQ(pty_.Read(1000), "<mouse><keys><nokeys><nomouse><noscreen>");
  EXPECT_TRUE(SameModes(pty_.Modes(), original_));
}

int gSlaveForOldHandler = -1;
void OldAbortHandler(int) {
  [[maybe_unused]] const ssize_t n = ::write(gSlaveForOldHandler, "<old>", 5);
  ::_exit(42);
}

TEST_F(TerminalGuardTest, FatalSignalChainsToThePreviousHandler) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    gSlaveForOldHandler = pty_.slave();
    ::signal(SIGABRT, OldAbortHandler);
    TerminalGuard guard(pty_.slave());
    EnterProgramModes(guard, pty_.slave());
    ::abort();
  }
  const int status = WaitChild(pid, 10000);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 42);
  EXPECT_EQ(pty_.Read(1000), "<mouse><keys><nokeys><nomouse><noscreen><old>");
  EXPECT_TRUE(SameModes(pty_.Modes(), original_));
}

TEST_F(TerminalGuardTest, SecondQuitSignalEndsAProgramThatDidNotUnwind) {
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    const int status = InChild(pty_, TerminalGuardOptions{0}, [sig](TerminalGuard& guard) {
      ::raise(sig);
      if (!guard.TakeSignals().quit) ::_exit(3);
      ::raise(sig);
      ::_exit(4);  // not reached
    });
    ASSERT_TRUE(WIFSIGNALED(status)) << strsignal(sig);
    EXPECT_EQ(WTERMSIG(status), sig);
    EXPECT_EQ(pty_.Read(1000), "<mouse><keys><nokeys><nomouse><noscreen>");
    EXPECT_TRUE(SameModes(pty_.Modes(), original_));
  }
}

TEST_F(TerminalGuardTest, QuitSignalEndsAProgramThatIgnoresItAfterTheGraceTime) {
  const int status = InChild(pty_, TerminalGuardOptions{1}, [](TerminalGuard&) {
    ::raise(SIGTERM);
    for (;;) ::pause();  // a program that never looks at its events
  });
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  EXPECT_EQ(pty_.Read(1000), "<mouse><keys><nokeys><nomouse><noscreen>");
  EXPECT_TRUE(SameModes(pty_.Modes(), original_));
}

TEST_F(TerminalGuardTest, ExitWithoutTheDestructorStillRestores) {
  const int status = InChild(pty_, {}, [](TerminalGuard&) { std::exit(7); });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 7);
  EXPECT_EQ(pty_.Read(1000), "<mouse><keys><nokeys><nomouse><noscreen>");
  EXPECT_TRUE(SameModes(pty_.Modes(), original_));
}

TEST_F(TerminalGuardTest, StopRestoresAndContinueReenters) {
  const termios original = original_;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::setpgid(0, 0);  // a process group of its own, which the test process may continue
    int rc = 0;
    {
      TerminalGuard guard(pty_.slave());
      EnterProgramModes(guard, pty_.slave());
      const termios program = pty_.Modes();
      ::raise(SIGTSTP);
      // Continued.
      const GuardSignals s = guard.TakeSignals();
      if (!s.resumed) rc = 2;
      if (!SameModes(pty_.Modes(), program)) rc = 3;
    }
    if (rc == 0 && !SameModes(pty_.Modes(), original)) rc = 4;
    ::_exit(rc);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, WUNTRACED), pid);
  ASSERT_TRUE(WIFSTOPPED(status));
  EXPECT_EQ(pty_.Read(1000), "<mouse><keys><nokeys><nomouse><noscreen>");
  EXPECT_TRUE(SameModes(pty_.Modes(), original_));
  ::kill(pid, SIGCONT);
  status = WaitChild(pid, 10000);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // Entered again once, in the order of recording; then the normal end.
  EXPECT_EQ(pty_.Read(1000), "<screen><mouse><keys><nokeys><nomouse>");
}

}  // namespace
}  // namespace winsys
