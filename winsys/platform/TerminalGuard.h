// Terminal safety: every change made to the terminal is recorded with its
// undo, so that the terminal is left exactly as it was found, however the
// program ends.
//
// - Normal end: the destructor sends the undos and puts back the saved
//   terminal modes (the settings stty shows).
// - SIGINT, SIGTERM, SIGHUP: the handler only notes the signal and wakes the
//   event loop, which hands a Quit event to the program; the program unwinds
//   and the destructor restores. If the program has not ended a few seconds
//   later, or a second such signal comes, the terminal is restored from the
//   signal handler and the signal ends the program.
//   Either way the program then ends by that signal (QuitSignal(),
//   EndBySignal()), so that its parent sees it was ended by the signal.
// - SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT: the terminal is restored from
//   the handler (only async-signal-safe calls) and the previous handler runs.
// - SIGQUIT, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2 and the other signals whose
//   default action ends the program: where that default is in force, the
//   terminal is restored from the handler and the signal ends the program.
// - SIGTSTP (and Stop(), for the Ctrl+Z key of a terminal in raw mode): the
//   terminal is restored and the process stops; on SIGCONT the program's
//   modes and the recorded changes are applied again, and the event loop is
//   told to redraw the whole screen.
// - SIGWINCH: noted, and the event loop woken.
//
// Signal handlers never do more than this; all other work happens in the
// event loop, which waits on WakeFd() besides the terminal.
#pragma once

#include <string_view>

namespace winsys {

struct TerminalGuardOptions {
  // Seconds the program has to end after its first quit signal; 0: no limit.
  unsigned quitGraceSeconds = 5;
};

// What the signal handlers noted since the last TakeSignals().
struct GuardSignals {
  bool resize = false;   // SIGWINCH
  bool quit = false;     // SIGINT, SIGTERM or SIGHUP
  bool resumed = false;  // SIGCONT: the terminal was given back, redraw all
};

class TerminalGuard {
 public:
  // Saves the modes of the terminal on ttyFd and installs the signal
  // handlers. Only one guard may exist at a time (std::logic_error); a
  // failing system call gives std::system_error.
  explicit TerminalGuard(int ttyFd, const TerminalGuardOptions& options = TerminalGuardOptions{});
  // Sends the undos that are still due and restores the saved modes and the
  // previous signal handlers.
  ~TerminalGuard();
  TerminalGuard(const TerminalGuard&) = delete;
  TerminalGuard& operator=(const TerminalGuard&) = delete;

  // Sends `enter` to the terminal now and records `undo` for the end. Undos
  // run in the reverse order of recording.
  void Record(std::string_view enter, std::string_view undo);
  // Records a change that a library made itself (the alternate screen, the
  // hidden cursor) and undoes itself when the program ends normally. The
  // guard uses it only where the library cannot act: from a signal handler
  // and around a stop.
  void RecordLibrary(std::string_view enter, std::string_view undo);

  // Takes the terminal's current modes as the program's, to be set again
  // when the program continues after a stop.
  void SaveProgramModes();

  // Sends the undos of Record() now, in reverse order (before the library
  // shuts down on the normal path). Later calls send nothing.
  void UndoRecorded();

  // Readable when a signal handler has noted something.
  int WakeFd() const;
  // Empties the wake pipe and gives what was noted since the last call.
  GuardSignals TakeSignals();
  // Treats the end of the terminal like a hang-up: starts the grace time
  // after which the program is ended.
  void NoteHangup();
  // The first quit signal (SIGINT, SIGTERM, SIGHUP) that came, 0 when none.
  int QuitSignal() const;
  // Stops the process as SIGTSTP does: the terminal is restored first and
  // taken back when the process continues.
  void Stop();

  // The terminal's size from the kernel; false when unknown.
  bool QuerySize(int& rows, int& columns) const;
};

// Ends the process by the signal, with its default action (after the
// terminal was restored), so that the parent sees the signal as the cause.
[[noreturn]] void EndBySignal(int sig);

}  // namespace winsys
