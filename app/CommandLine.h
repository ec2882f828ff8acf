// The full-screen program's command line: zarn [--data DIR] [--rows 25|43|50]
// [--printer TARGET] [--colors 8|16|256], with --help (-h) and --version (-V).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zarn {

struct Options {
  std::string dataDir;  // empty: find it (see FindDataDirectory)
  int rows = 25;        // the text mode: 25, 43 or 50 rows of 80 columns
  std::string printer;  // empty: ZARN_PRINTER or the default target
  int colours = 0;      // --colors 8, 16 or 256; 0: as the terminal says
  bool help = false;
  bool version = false;
  std::vector<std::string> rest;  // words after the options, for the command-line mode
};

struct ParseResult {
  Options options;
  std::string error;  // a one-line message naming the bad option or value
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);

std::string UsageLine();
std::string HelpText();

// The directory the program works in: --data when given; else the current
// directory when it holds the program's files; else the installed data
// directory next to the binary; else, for a binary still in its build tree,
// the source tree's data/; else the configured data directory.
std::string FindDataDirectory(const std::string& given, const std::string& argv0);

}  // namespace zarn
