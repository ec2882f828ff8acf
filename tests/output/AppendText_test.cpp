#include "output/AppendText.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/FileSizeLimit.h"

namespace zarn {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class AppendTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("zarn-append-" + std::to_string(getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
  }
  fs::path dir_;
};

TEST_F(AppendTextTest, TextsArriveInOrderEachWithCrLfAndNothingIsTruncated) {
  const fs::path file = dir_ / "out.txt";
  { std::ofstream(file, std::ios::binary) << "earlier"; }
  ASSERT_EQ(AppendTextToFile(file.string(), "\n\rone"), 0);
  ASSERT_EQ(AppendTextToFile(file.string(), std::string("two\xFE", 4)), 0);
  EXPECT_EQ(Slurp(file), std::string("earlier\n\rone\r\ntwo\xFE\r\n", 20));
}

TEST_F(AppendTextTest, FailuresGiveTheirErrno) {
  EXPECT_EQ(AppendTextToFile((dir_ / "missing" / "out.txt").string(), "x"), ENOENT);
  EXPECT_EQ(AppendTextToFile(dir_.string(), "x"), EISDIR);
  EXPECT_EQ(AppendTextToFile("/dev/full", "x"), ENOSPC);
  if (geteuid() != 0) {
    const fs::path ro = dir_ / "ro.txt";
    std::ofstream(ro) << "keep";
    fs::permissions(ro, fs::perms::owner_read);
    EXPECT_EQ(AppendTextToFile(ro.string(), "x"), EACCES);
    EXPECT_EQ(Slurp(ro), "keep");
  }
}

TEST_F(AppendTextTest, ALineThatDoesNotFitLeavesTheFileAsLongAsItWas) {
  // A file-size limit fails the write as a full disk does: after the part of
  // the line that fits, or before any of it. The next line that fits follows
  // what was there, with no fragment in between.
  struct Case {
    const char* name;
    std::string before;
    rlim_t limit;
  };
  const Case cases[] = {
      {"part of the line fits", "earlier\r\n", 20},
      {"none of it fits", std::string(20, 'x'), 20},
      {"a new file", "", 5},
  };
  for (const Case& c : cases) {
    const fs::path file = dir_ / "out.txt";
    fs::remove(file);
    if (!c.before.empty()) std::ofstream(file, std::ios::binary) << c.before;
    {
      testing::FileSizeLimit limit(c.limit);
      ASSERT_TRUE(limit.ok());
      EXPECT_EQ(AppendTextToFile(file.string(), "a result that is longer than the room left"), EFBIG)
          << c.name;
    }
    EXPECT_EQ(Slurp(file), c.before) << c.name;
    ASSERT_EQ(AppendTextToFile(file.string(), "next"), 0) << c.name;
    EXPECT_EQ(Slurp(file), c.before + "next\r\n") << c.name;
  }
}

TEST_F(AppendTextTest, NameIsMatchedWithoutRegardToCaseAndBackslashesSeparate) {
  const fs::path file = dir_ / "Results.TXT";
  std::ofstream(file) << "";
  ASSERT_EQ(AppendTextToFile((dir_ / "results.txt").string(), "a"), 0);
  const std::string backslashed = dir_.string() + "\\RESULTS.txt";
  ASSERT_EQ(AppendTextToFile(backslashed, "b"), 0);
  EXPECT_EQ(Slurp(file), "a\r\nb\r\n");
}

TEST_F(AppendTextTest, APipeIsWrittenWhenReadAndRefusedWithoutAReader) {
  const fs::path fifo = dir_ / "pipe.txt";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Nobody reads the pipe: the write is refused at once instead of waiting
  // for a reader, which would stop the whole program.
  EXPECT_EQ(AppendTextToFile(fifo.string(), "lost"), ENXIO);

  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  EXPECT_EQ(AppendTextToFile(fifo.string(), "kept"), 0);
  char buf[16] = {};
  const ssize_t n = ::read(reader, buf, sizeof buf);
  ::close(reader);
  EXPECT_EQ(std::string(buf, n > 0 ? static_cast<std::size_t>(n) : 0), "kept\r\n");
}

}  // namespace
}  // namespace zarn
