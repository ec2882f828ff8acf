#include "cli/CliMain.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <ostream>

#include "base/ErrorText.h"
#include "cli/Commands.h"

namespace zarn {
namespace {

// Makes a directory the working directory for as long as it lives, and goes
// back to the one before afterwards.
class WorkingDirectory {
 public:
  WorkingDirectory() : saved_(open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
  ~WorkingDirectory() {
    if (saved_ < 0) return;
    if (changed_ && fchdir(saved_) != 0) {
      // Nothing sensible is left to do: the command has finished.
    }
    close(saved_);
  }
  WorkingDirectory(const WorkingDirectory&) = delete;
  WorkingDirectory& operator=(const WorkingDirectory&) = delete;

  // Gives 0 or the errno value.
  int Enter(const std::string& dir) {
    if (dir.empty() || dir == ".") return 0;
    if (saved_ < 0) return errno;
    if (chdir(dir.c_str()) != 0) return errno;
    changed_ = true;
    return 0;
  }

 private:
  int saved_;
  bool changed_ = false;
};

constexpr char kCommandWords[] = "list, info, calc, batch, decode, verify or check";

std::string CurrentDirectory() {
  char buf[PATH_MAX];
  return getcwd(buf, sizeof buf) != nullptr ? std::string(buf) : std::string();
}

}  // namespace

std::string CommandUsage() {
  return "usage: zarn list\n"
         "       zarn info ENTRY [--raw]\n"
         "       zarn calc ENTRY [--FIELD VALUE]... [--enter FIELD] [--format text|json|report] [--raw]\n"
         "       zarn calc ENTRY --help\n"
         "       zarn batch ENTRY [--enter FIELD] [--format csv|jsonl] [--raw] [--jobs N] [FILE]\n"
         "       zarn batch ENTRY --mode decode|verify|check [--format csv|jsonl] [--raw] [FILE]\n"
         "       zarn decode ENTRY NUMBER [--format text|json] [--raw]\n"
         "       zarn verify ENTRY --FIELD VALUE... --license-number NUMBER [--format text|json] [--raw]\n"
         "       zarn check ENTRY NUMBER [--format text|json] [--raw]\n"
         "Every command also takes --data DIR.\n";
}

int RunCommandLine(const std::vector<std::string>& words, const std::string& dataDir,
                   const CliStreams& streams) {
  CliContext context{streams.in, streams.out, streams.err, streams.errIsTerminal, CurrentDirectory()};
  if (words.empty()) return Fail(context, kExitUsage, "no command (" + std::string(kCommandWords) + ")");
  const std::string& command = words[0];
  if (command == "help") {
    context.out << CommandUsage();
    return kExitResult;
  }
  int (*run)(const CliArgs&, const CliContext&) = nullptr;
  if (command == "list") {
    run = ListCommand;
  } else if (command == "info") {
    run = InfoCommand;
  } else if (command == "calc") {
    run = CalcCommand;
  } else if (command == "batch") {
    run = BatchCommand;
  } else if (command == "decode") {
    run = DecodeCommand;
  } else if (command == "verify") {
    run = VerifyCommand;
  } else if (command == "check") {
    run = CheckCommand;
  } else {
    return Fail(context, kExitUsage,
                "unknown command '" + command + "' (" + std::string(kCommandWords) + ")");
  }
  const CliArgs args = ParseCliArgs(std::vector<std::string>(words.begin() + 1, words.end()),
                                    command == "calc" || command == "verify");
  if (!args.error.empty()) return Fail(context, kExitUsage, args.error);
  if (!args.jobs.empty() && command != "batch")
    return Fail(context, kExitUsage, "option --jobs is for batch only");
  if (!args.mode.empty() && command != "batch")
    return Fail(context, kExitUsage, "option --mode is for batch only");

  // The list needs no file, so it runs wherever the data directory is.
  const std::string& dir = command == "list" ? std::string() : args.dataDir.empty() ? dataDir : args.dataDir;
  WorkingDirectory workingDirectory;
  if (const int err = workingDirectory.Enter(dir); err != 0) {
    return Fail(context, kExitFile,
                "data directory " + dir + ": " + ErrorText(err == ENOENT ? ENOTDIR : err));
  }
  return run(args, context);
}

}  // namespace zarn
