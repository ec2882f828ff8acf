/*
 * Hands jobs to PrintJob with real files, devices and shell commands as targets, then compares the
 * returned errno value, 0 for success, and the bytes that arrived. A target starting with | is run
 * as a command, other targets are paths. The fixture gives each test its own temporary directory
 * and removes it afterwards. The last two tests change ZARN_PRINTER and PATH for a moment and
 * check which target DefaultPrinterTarget picks.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "output/PrintJob.h"

namespace zarn {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A job with every kind of byte the program prints: CP437 text, CR LF, form feed, NUL.
constexpr char kJobBytes[] = "\n\rTITLE\xFE\xC9\n\r  Name: A\0B\r\n\f";
// The explicit length keeps the bytes after the embedded NUL; minus 1 drops the terminator of the
// literal.
const std::string kJob(kJobBytes, sizeof kJobBytes - 1);

class PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array.
    char pattern[] = "/tmp/zarn-printer-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(PrinterTest, FileTargetGetsEachJobAppended) {
  const fs::path file = dir_ / "LPT1.TXT";
  // The mask belongs to the process and limits the mode of a new file; under 022, 0666 becomes the
  // 0644 expected below.
  const mode_t oldMask = ::umask(022);
  EXPECT_EQ(PrintJob(file.string(), kJob), 0);
  EXPECT_EQ(PrintJob(file.string(), "second\r\n\f"), 0);
  ::umask(oldMask);
  EXPECT_EQ(ReadFile(file), kJob + "second\r\n\f");
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

TEST_F(PrinterTest, CommandTargetGetsTheJobOnItsInput) {
  const std::string big(1 << 20, '\xB1');  // more than a pipe holds
  for (const std::string& job : {kJob, big}) {
    const fs::path out = dir_ / "out.bin";
    // The shell's > empties out.bin first, so the big job is compared without the small one before
    // it.
    EXPECT_EQ(PrintJob("|cat > '" + out.string() + "'", job), 0);
    EXPECT_EQ(ReadFile(out), job);
  }
}

TEST_F(PrinterTest, CommandOutputDoesNotReachTheScreen) {
  // Standard output and error of the command go nowhere; only its effects count.
  const fs::path out = dir_ / "seen";
  // cat takes the whole job before the rest runs, and touch comes last, so its file shows that the
  // command got to its end.
  EXPECT_EQ(PrintJob("|cat; echo to-stdout; echo to-stderr >&2; touch '" + out.string() + "'", kJob), 0);
  EXPECT_TRUE(fs::exists(out));
}

TEST_F(PrinterTest, Failures) {
  const std::string big(1 << 20, 'x');
  struct Case {
    std::string target;
    std::string bytes;
    int error;
  };
  const Case cases[] = {
      {(dir_ / "missing" / "file.txt").string(), kJob, ENOENT},
      {dir_.string(), kJob, EISDIR},
      {"", kJob, ENOENT},
      {"/dev/full", kJob, ENOSPC},
      {"|exit 3", kJob, EIO},
      {"|exit 3", big, EIO},  // ended before reading: still its status counts
      {"|cat >/dev/null; exit 1", kJob, EIO},
      {"|kill -9 $$", kJob, EIO},  // ended by a signal
      {"|true", big, EPIPE},       // ended well but took nothing
      {"|", kJob, EINVAL},
      {"|  ", kJob, EINVAL},
      {"|no-such-command-here", kJob, EIO},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PrintJob(c.target, c.bytes, 5000), c.error) << c.target << ": " << std::strerror(c.error);
  }
  // The program is still here: SIGPIPE did not end it, and it is not left pending.
  sigset_t pending;
  // A SIGPIPE raised while blocked would wait here and end the program once unblocked.
  sigpending(&pending);
  EXPECT_FALSE(sigismember(&pending, SIGPIPE));
}

TEST_F(PrinterTest, CommandThatDoesNotTakeTheJobTimesOutAndIsKilled) {
  const std::string big(1 << 20, 'x');
  for (const std::string& job : {kJob, big}) {
    const fs::path pidFile = dir_ / "pid";
    // A pid left by the first round must not be read in the second.
    fs::remove(pidFile);
    // exec puts sleep in the shell's place under the same pid, so the file names the process that
    // has to go.
    const int error = PrintJob("|echo $$ > '" + pidFile.string() + "'; exec sleep 30", job, 500);
    EXPECT_EQ(error, ETIMEDOUT);
    const std::string pidText = ReadFile(pidFile);
    ASSERT_FALSE(pidText.empty());
    const pid_t pid = static_cast<pid_t>(std::stol(pidText));
    // Signal 0 just asks whether the process exists; ESRCH also rules out a zombie that was not
    // waited for.
    EXPECT_EQ(::kill(pid, 0), -1) << "the command is still running";
    EXPECT_EQ(errno, ESRCH);
  }
}

TEST_F(PrinterTest, CommandGetsNoOtherDescriptors) {
  // A descriptor the program holds open without close-on-exec.
  const int fd = ::open("/dev/null", O_RDONLY);
  // Numbers 0 to 2 are open in the command anyway and would prove nothing.
  ASSERT_GE(fd, 3);
  const std::string probe =
      "|cat >/dev/null; test -e /proc/self/fd/" + std::to_string(fd) + " && exit 9; exit 0";
  EXPECT_EQ(PrintJob(probe, kJob), 0);
  ::close(fd);
}

// Sets a variable, or removes it for nullopt, and restores the earlier state when the scope ends.
// The name is kept as a pointer and must outlive the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    // Copied before the change, since setenv may invalidate what getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST_F(PrinterTest, DefaultTarget) {
  const fs::path withLp = dir_ / "bin";
  const fs::path withoutLp = dir_ / "empty";
  const fs::path notExecutable = dir_ / "noexec";
  fs::create_directories(withLp);
  fs::create_directories(withoutLp);
  fs::create_directories(notExecutable);
  std::ofstream(withLp / "lp") << "#!/bin/sh\n";
  fs::permissions(withLp / "lp", fs::perms::owner_all);
  std::ofstream(notExecutable / "lp") << "#!/bin/sh\n";
  fs::permissions(notExecutable / "lp", fs::perms::owner_read | fs::perms::owner_write);
  fs::create_directories(withoutLp / "lp");  // a directory named lp is no program

  struct Case {
    std::optional<std::string> printer;
    std::string path;
    std::string target;
  };
  const Case cases[] = {
      {"/dev/usb/lp1", withLp.string(), "/dev/usb/lp1"},
      {"|cat >> out.txt", withoutLp.string(), "|cat >> out.txt"},
      {"", withLp.string(), "|lp -o raw"},  // empty counts as not set
      {std::nullopt, withoutLp.string() + ":" + withLp.string(), "|lp -o raw"},
      {std::nullopt, withoutLp.string(), "/dev/lp0"},
      {std::nullopt, notExecutable.string(), "/dev/lp0"},
      {std::nullopt, "", "/dev/lp0"},
  };
  for (const auto& c : cases) {
    ScopedEnv printer("ZARN_PRINTER", c.printer);
    ScopedEnv path("PATH", c.path);
    EXPECT_EQ(DefaultPrinterTarget(), c.target) << c.printer.value_or("(unset)") << " PATH=" << c.path;
  }
}

TEST_F(PrinterTest, DefaultTargetIgnoresRelativePathEntries) {
  const fs::path cwd = fs::current_path();
  fs::current_path(dir_);
  std::ofstream("lp") << "#!/bin/sh\n";
  fs::permissions("lp", fs::perms::owner_all);
  {
    ScopedEnv printer("ZARN_PRINTER", std::nullopt);
    // Both entries mean the current directory, the second being the empty one after the colon, and
    // an executable lp lies there.
    ScopedEnv path("PATH", ".:");
    EXPECT_EQ(DefaultPrinterTarget(), "/dev/lp0");
  }
  // Done before TearDown removes the directory the process stands in.
  fs::current_path(cwd);
}

}  // namespace
}  // namespace zarn
