#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "cli/CliMain.h"

int main(int argc, char** argv) {
  const zarn::ParseResult parsed = zarn::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (parsed.error.empty() && !parsed.options.rest.empty()) {
    // A command after the options: the command-line front end, no screen.
    std::ios::sync_with_stdio(false);
    const zarn::CliStreams streams{std::cin, std::cout, std::cerr, isatty(STDERR_FILENO) == 1};
    return zarn::RunCommandLine(parsed.options.rest, zarn::FindDataDirectory(parsed.options.dataDir, argv[0]),
                                streams);
  }
  std::puts("zarn");
  return 0;
}
