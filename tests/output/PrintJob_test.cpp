// Printer targets that can never take a job (a directory, a device nobody
// reads, a command that never reads or never ends) give an error instead of
// hanging the program.
#include "output/PrintJob.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "tests/FileSizeLimit.h"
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

TEST(PrintJobTest, AMissingTargetIsCreatedOnlyAsAPlainFileOutsideDev) {
  // A missing name under /dev is a printer that is not there: it is never
  // made into a file (the super-user could), however the name reaches /dev.
  ScratchDir dir;
  const std::filesystem::path devLink = dir.Path() / "devices";
  std::filesystem::create_directory_symlink("/dev", devLink);
  struct Case {
    const char* what;
    std::string target;
    int err;
  };
  const Case cases[] = {
      {"a device that is not there", "/dev/zarn-no-such-printer", ENOENT},
      {"the same through a path that goes up", "/dev/../dev/./zarn-no-such-printer", ENOENT},
      {"the same through a link to /dev", (devLink / "zarn-no-such-printer").string(), ENOENT},
      {"a plain file elsewhere", (dir.Path() / "lpt1.txt").string(), 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(zarn::PrintJob(c.target, "job\r\n\f", 5000), c.err) << c.what;
    EXPECT_EQ(std::filesystem::exists(c.target), c.err == 0) << c.what;
  }
  EXPECT_FALSE(std::filesystem::exists("/dev/zarn-no-such-printer"));
}

TEST(PrintJobTest, AJobThatDoesNotFitLeavesAFileTargetAsLongAsItWas) {
  ScratchDir dir;
  const std::string target = (dir.Path() / "lpt1.txt").string();
  const std::string earlier = "earlier job\r\n\f";
  ASSERT_EQ(zarn::PrintJob(target, earlier, 5000), 0);
  {
    FileSizeLimit limit(earlier.size() + 10);
    ASSERT_TRUE(limit.ok());
    EXPECT_EQ(zarn::PrintJob(target, std::string(100, 'x') + "\r\n\f", 5000), EFBIG);
  }
  EXPECT_EQ(ReadBytes(target), earlier);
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
