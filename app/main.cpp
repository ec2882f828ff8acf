// zarn: the full-screen program, or (with a command word) the command line.
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Program.h"
#include "base/FdReadBuffer.h"
#include "base/ProgramPlaces.h"
#include "cli/CliMain.h"
#include "output/PrintJob.h"
#include "output/Printer.h"
#include "winsys/core/Application.h"
#include "winsys/platform/PathName.h"
#include "winsys/platform/TerminalBackend.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const zarn::ParseResult parsed = zarn::ParseCommandLine(args);
  if (!parsed.error.empty()) {
    std::cerr << "zarn: " << parsed.error << "\n" << zarn::UsageLine() << "\n";
    return 2;
  }
  const zarn::Options& options = parsed.options;
  if (options.help) {
    std::cout << zarn::HelpText();
    return 0;
  }
  if (options.version) {
    std::cout << "zarn " << ZARN_VERSION << "\n";
    return 0;
  }
  if (!options.rest.empty()) {
    // A command after the options: the command-line front end, no screen.
    std::ios::sync_with_stdio(false);
    // Standard input through a buffer that can tell when no more bytes are
    // ready, so that batch answers each row that comes down a pipe at once.
    zarn::FdReadBuffer stdinBuffer(STDIN_FILENO);
    std::istream in(&stdinBuffer);
    const zarn::CliStreams streams{in, std::cout, std::cerr, isatty(STDERR_FILENO) == 1};
    return zarn::RunCommandLine(options.rest, zarn::FindDataDirectory(options.dataDir, argv[0]), streams);
  }

  const std::string dataDir = zarn::FindDataDirectory(options.dataDir, argv[0]);
  const std::string startDirectory = winsys::CurrentDirectory();
  if (::chdir(dataDir.c_str()) != 0) {
    std::cerr << "zarn: cannot work in the data directory '" << dataDir << "': " << std::strerror(errno)
              << "\n";
    return 1;
  }
  zarn::Places() = zarn::ChoosePlaces(!options.dataDir.empty(), ::access(".", W_OK) == 0, startDirectory,
                                      std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
  zarn::PrinterTarget = options.printer.empty() ? zarn::DefaultPrinterTarget() : options.printer;

  int exitCode = 0;
  try {
    winsys::TerminalOptions terminalOptions;
    terminalOptions.colours = options.colours;
    winsys::TerminalBackend terminal(terminalOptions);
    winsys::Application app(terminal, options.rows);
    try {
      zarn::StartProgram(app);
      app.Run();
    } catch (const winsys::ProgramEnd& end) {
      exitCode = end.exitCode;
    }
  } catch (const std::exception& e) {
    // The terminal has been restored by the time the exception gets here.
    std::cerr << "zarn: " << e.what() << "\n";
    return 1;
  }
  return exitCode;
}
