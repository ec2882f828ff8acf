// zarn: the full-screen program, or (with a command word) the command line.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Program.h"
#include "cli/CliMain.h"
#include "output/PrintJob.h"
#include "winsys/core/Application.h"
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
    const zarn::CliStreams streams{std::cin, std::cout, std::cerr, isatty(STDERR_FILENO) == 1};
    return zarn::RunCommandLine(options.rest, zarn::FindDataDirectory(options.dataDir, argv[0]), streams);
  }

  const std::string dataDir = zarn::FindDataDirectory(options.dataDir, argv[0]);
  if (::chdir(dataDir.c_str()) != 0) {
    std::cerr << "zarn: cannot work in the data directory '" << dataDir << "': " << std::strerror(errno)
              << "\n";
    return 1;
  }
  const std::string printerTarget = options.printer.empty() ? zarn::DefaultPrinterTarget() : options.printer;

  int exitCode = 0;
  try {
    winsys::TerminalBackend terminal;
    winsys::Application app(terminal, options.rows);
    try {
      zarn::Program program(app);
      program.State().printer.PrinterTarget = printerTarget;
      program.StartUp();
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
