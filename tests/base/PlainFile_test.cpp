// Opening and reading plain files; anything else is refused when opened.
#include "base/PlainFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "tests/ScratchDir.h"

namespace zarn {
namespace {

TEST(PlainFileTest, WhatCannotBeReadGivesItsErrno) {
  testing::ScratchDir dir;
  const std::string fifo = (dir.Path() / "pipe").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::string path;
    int error;
  } cases[] = {
      {(dir.Path() / "missing").string(), ENOENT},
      {dir.Path().string(), EISDIR},
      {"/dev/null", EACCES},
      {fifo, EACCES},  // opening does not wait for a writer
  };
  for (const Case& c : cases) {
    // The constructor does not report failure by throwing: the error is kept, and Read gives it
    // again.
    PlainFile file(c.path);
    EXPECT_EQ(file.Error(), c.error) << c.path;
    char buf[4];
    // Preset to a wrong count, to show that a failed Read sets it to 0.
    std::size_t got = 99;
    EXPECT_EQ(file.Read(buf, sizeof buf, got), c.error) << c.path;
    EXPECT_EQ(got, 0u) << c.path;
  }
}

TEST(PlainFileTest, ReadsAPlainFileInPiecesToItsEnd) {
  testing::ScratchDir dir;
  // The CR LF and the Ctrl+Z byte must come back unchanged, neither translated nor taken as the
  // end.
  dir.Write("a.dat", std::string("ab\r\ncd\x1a", 7));
  PlainFile file((dir.Path() / "a.dat").string());
  ASSERT_EQ(file.Error(), 0);
  EXPECT_EQ(file.Size(), 7u);
  std::string all;
  // Three bytes are fewer than the seven in the file, so at least three reads bring data.
  char buf[3];
  for (;;) {
    std::size_t got = 0;
    ASSERT_EQ(file.Read(buf, sizeof buf, got), 0);
    EXPECT_LE(got, sizeof buf);
    // Zero bytes with error 0 mark the end.
    if (got == 0) break;
    all.append(buf, got);
  }
  EXPECT_EQ(all, std::string("ab\r\ncd\x1a", 7));
}

}  // namespace
}  // namespace zarn
