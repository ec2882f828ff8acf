// Exceptions of the window system.
//
// ProgramEnd and ScriptExhausted deliberately do not derive from
// std::exception, so a handler that catches std::exception& to report a file
// error does not swallow the end of the program.
#pragma once

#include <stdexcept>
#include <string>

namespace winsys {

// Thrown by EndProgram() (and by the loop on a Quit event) to unwind every
// nested loop; main catches it, and destructors restore the terminal.
struct ProgramEnd {
  int exitCode = 0;
};

// Thrown by a waiting loop in script mode (the headless backend) when the
// scripted event queue is empty and no timer is due, so a test whose script
// runs out ends instead of spinning forever.
struct ScriptExhausted {};

// A screen setting index or value that the value rules refuse.
class SettingError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// A form, control or menu item asked for by a name (and index) that does not exist.
class NameNotFound : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

}  // namespace winsys
