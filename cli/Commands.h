// The commands of the command line, each in its own file; RunCommandLine
// picks one by its word.
#pragma once

#include <iosfwd>
#include <string>

#include "cli/CliArgs.h"
#include "compute/EntryTable.h"
#include "engine/EntryScreen.h"

namespace zarn {

class Engine;

struct CliContext {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  bool errIsTerminal = false;
  std::string startDirectory;  // where relative file names given on the command line are taken from
};

int ListCommand(const CliArgs& args, const CliContext& context);
int InfoCommand(const CliArgs& args, const CliContext& context);
int CalcCommand(const CliArgs& args, const CliContext& context);
int BatchCommand(const CliArgs& args, const CliContext& context);

// Writes "zarn: " and the message as one line on standard error; gives status.
int Fail(const CliContext& context, int status, const std::string& message);

// The entry named by a command's word, which must be a calculator or a
// validator; null after a usage message.
const Entry* ScreenEntry(const CliContext& context, const std::string& word);

// The fields of a screen, one a line, as `calc ENTRY --help` and `batch ENTRY
// --help` list them.
std::string FieldHelp(const EntryScreen& screen, const std::string& command);
std::string FieldHelp(const Engine& engine, const std::string& command);

}  // namespace zarn
