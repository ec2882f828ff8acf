// Runs the command line in the test process with captured streams.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/CliMain.h"

namespace zarn::testing {

struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

// The path is built on the first call and kept until the process ends, so the reference stays
// valid and can serve as RunCli's default argument.
inline const std::string& DataDir() {
  static const std::string dir = ZARN_SOURCE_DIR "/data";
  return dir;
}

// errIsTerminal is passed in because err is a string stream here, with no terminal behind it.
inline CliRun RunCli(const std::vector<std::string>& words, const std::string& input = {},
                     const std::string& dataDir = DataDir(), bool errIsTerminal = false) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  CliRun run;
  run.status = RunCommandLine(words, dataDir, CliStreams{in, out, err, errIsTerminal});
  run.out = out.str();
  run.err = err.str();
  return run;
}

}  // namespace zarn::testing
