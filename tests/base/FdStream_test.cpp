// Streams over descriptors: a failed read or write keeps its errno, and the
// bytes read before a read error are not lost.
#include "base/FdStream.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "tests/CutOffInput.h"
#include "tests/ScratchDir.h"

namespace zarn {
namespace {

// Everything a stream gives, in reads of `size` bytes, and the error that
// ended it (read twice: the error stays).
struct ReadResult {
  std::string bytes;
  // Starting at -1, which is no errno, keeps a value that was never set from passing for success.
  int error = -1;
  int errorAgain = -1;
};

ReadResult ReadToTheEnd(int fd, std::size_t size) {
  // The stream only points at the buffer, so the buffer is declared first and outlives it.
  FdInputBuffer buffer(fd);
  std::istream in(&buffer);
  ReadResult result;
  std::string chunk(size, '\0');
  for (;;) {
    std::size_t got = 0;
    result.error = ReadStream(in, chunk.data(), size, got);
    // The bytes are kept before the error is looked at, because one call can give both. With reads
    // of 65536, the 300016 bytes of the large case come as four full chunks and a last one of
    // 37872, which carries EIO.
    result.bytes.append(chunk, 0, got);
    if (got < size || result.error != 0) break;
  }
  // The 99 shows that ReadStream sets the count itself, even when it has nothing more to give.
  std::size_t got = 99;
  result.errorAgain = ReadStream(in, chunk.data(), size, got);
  EXPECT_EQ(got, 0u);
  return result;
}

TEST(FdStream, AReadErrorComesAfterTheBytesReadBeforeIt) {
  testing::ScratchDir dir;
  dir.Write("plain.csv", "a,b\nc,d\n");
  const std::string text = "credit-card-number\n4111111111111111\n4111";
  std::string large;
  while (large.size() < 300000) large += "4111111111111111\n";
  struct Case {
    const char* name;
    std::string path;    // opened for reading, or
    std::string cutOff;  // the bytes a device gives before it fails
    std::string bytes;
    int error;
  };
  // /proc/self/mem opens normally, but a read at offset 0 fails with EIO because nothing is mapped
  // there.
  const Case cases[] = {
      {"a plain file ends without an error", (dir.Path() / "plain.csv").string(), "", "a,b\nc,d\n", 0},
      {"a directory", dir.Path().string(), "", "", EISDIR},
      {"a file whose reads fail", "/proc/self/mem", "", "", EIO},
      {"a device that fails part way", "", text, text, EIO},
      {"a device that fails after more than one read", "", large, large, EIO},
  };
  for (const Case& c : cases) {
    for (const std::size_t size : {std::size_t{7}, std::size_t{1} << 16}) {
      ReadResult result;
      if (c.path.empty()) {
        testing::CutOffInput input(c.cutOff);
        ASSERT_TRUE(input.ok());
        result = ReadToTheEnd(input.fd(), size);
      } else {
        const int fd = ::open(c.path.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0) << c.path;
        result = ReadToTheEnd(fd, size);
        ::close(fd);
      }
      // Comparing inside EXPECT_TRUE keeps a failure from printing 300000 bytes; the length is
      // shown instead.
      EXPECT_TRUE(result.bytes == c.bytes) << c.name << ", reads of " << size << ": " << result.bytes.size();
      EXPECT_EQ(result.error, c.error) << c.name << ", reads of " << size;
      EXPECT_EQ(result.errorAgain, c.error) << c.name << ", reads of " << size;
    }
  }
}

TEST(FdStream, AWriteErrorKeepsItsErrno) {
  testing::ScratchDir dir;
  const std::string path = (dir.Path() / "out.txt").string();
  int pipeFds[2];
  ASSERT_EQ(::pipe2(pipeFds, O_CLOEXEC), 0);
  ::close(pipeFds[0]);  // nobody reads
  // By default SIGPIPE would end the whole test program at the write; ignored, it lets the write
  // return EPIPE. The old handler is put back below.
  const auto oldPipe = ::signal(SIGPIPE, SIG_IGN);
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  // /dev/full can be opened, but writes to it fail with ENOSPC.
  const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(file, 0);
  ASSERT_GE(full, 0);
  const std::string big(100000, 'x');
  struct Case {
    const char* name;
    int fd;
    std::string text;
    int error;
  };
  const Case cases[] = {
      {"a full disk, at the flush", full, "short", ENOSPC},
      {"a full disk, more than the buffer", full, big, ENOSPC},
      {"a pipe nobody reads", pipeFds[1], "short", EPIPE},
      {"a plain file", file, big + "end", 0},
  };
  for (const Case& c : cases) {
    // With 4096 bytes of buffer, "short" waits for the flush, while the 100000 bytes overflow it,
    // so an error can arise before the flush as well.
    FdOutputBuffer buffer(c.fd, 4096);
    std::ostream out(&buffer);
    out << c.text << std::flush;
    EXPECT_EQ(out.good(), c.error == 0) << c.name;
    EXPECT_EQ(StreamWriteError(out), c.error) << c.name;
    EXPECT_EQ(buffer.Error(), c.error) << c.name;
  }
  ::signal(SIGPIPE, oldPipe);
  ::close(pipeFds[1]);
  ::close(file);
  ::close(full);
  EXPECT_EQ(testing::ReadBytes(path), big + "end");
  // A stream without a descriptor fails with EIO.
  std::ostream none(nullptr);
  // A null buffer sets badbit at construction, so no errno exists to report.
  none << "x";
  EXPECT_EQ(StreamWriteError(none), EIO);
}

}  // namespace
}  // namespace zarn
