// Printer targets that can never take a job (a directory, a device nobody
// reads, a command that never reads or never ends) give an error instead of
// hanging the program.
#include "output/PrintJob.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "tests/ScratchDir.h"

namespace zarn::testing {
namespace {

TEST(PrintJobTest, TargetsThatCannotTakeAJobGiveTheirError) {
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
  };
  for (const Case& c : cases) {
    EXPECT_EQ(zarn::PrintJob(c.target, "job\r\n\f", 5000), c.err) << c.what;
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
    EXPECT_EQ(zarn::PrintJob(c.target, c.job, 300), ETIMEDOUT) << c.target;
  }
}

}  // namespace
}  // namespace zarn::testing
