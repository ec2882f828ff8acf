// Print jobs to a file, a device that takes nothing and a command: each job
// arrives whole, and a target that fails or never takes the job gives an
// error instead of hanging the program.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/ScratchDir.h"
#include "winsys/Printer.h"

namespace zarn::testing {
namespace {


std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PrintJobTest, AFileTargetGetsEveryJobAppendedWhole) {
  ScratchDir dir;
  const std::string target = (dir.Path() / "lpt1.txt").string();
  const std::string job1 = std::string("\n\rFlorida\n\0\xFE", 12) + "\r\n\f";
  const std::string job2(70000, 'x');  // more than a pipe or a device buffer holds at once
  EXPECT_EQ(winsys::PrintJob(target, job1), 0);
  EXPECT_EQ(winsys::PrintJob(target, job2), 0);
  EXPECT_EQ(Slurp(target), job1 + job2);
}

TEST(PrintJobTest, ACommandTargetReceivesTheJobOnItsInput) {
  ScratchDir dir;
  const std::string out = (dir.Path() / "piped.txt").string();
  const std::string job = std::string(70000, 'y') + "\r\n\f";
  EXPECT_EQ(winsys::PrintJob("|cat > '" + out + "'", job), 0);
  EXPECT_EQ(Slurp(out), job);
}

TEST(PrintJobTest, FailingTargetsGiveTheirError) {
  ScratchDir dir;
  const std::string fifo = (dir.Path() / "noreader").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    const char* what;
    std::string target;
    int err;
  };
  const Case cases[] = {
      {"a device path that does not exist", (dir.Path() / "no" / "lp0").string(), ENOENT},
      {"a directory", dir.Path().string(), EISDIR},
      {"a device that nobody reads", fifo, ENXIO},
      {"a command that fails", "|exit 3", EIO},
      {"a command that is not there", "|/nonexistent/lp -o raw", EIO},
      {"a command that does not read and fails", "|cat >/dev/null; exit 1", EIO},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(winsys::PrintJob(c.target, "job\r\n\f", 5000), c.err) << c.what;
  }
}

TEST(PrintJobTest, ACommandThatNeverEndsOrNeverReadsIsGivenUpAtTheDeadline) {
  const struct {
    const char* target;
    std::string job;
  } cases[] = {
      {"|sleep 60", "short job\r\n\f"},
      {"|sleep 60 & wait", "short job\r\n\f"},   // the command's own children are stopped too
      {"|sleep 60", std::string(1 << 20, 'z')},  // more than the pipe holds: the write waits
  };
  for (const auto& c : cases) {
    EXPECT_EQ(winsys::PrintJob(c.target, c.job, 300), ETIMEDOUT) << c.target;
  }
}

}  // namespace
}  // namespace zarn::testing
