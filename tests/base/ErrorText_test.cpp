/*
 * Checks the wording that error numbers turn into: from the number alone, then with a path that
 * refines ENOENT, then for a printer.
 */
#include "base/ErrorText.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace zarn {
namespace {

TEST(ErrorText, ClassicTexts) {
  struct Case {
    int err;
    const char* text;
  };
  const Case cases[] = {
      {ENOENT, "File not found"},    {ENOTDIR, "Path not found"},   {EACCES, "Permission denied"},
      {EROFS, "Permission denied"},  {EOVERFLOW, "Overflow"},       {ENOSPC, "Disk full"},
      {ENOMEDIUM, "Disk not ready"}, {ENXIO, "Device unavailable"}, {ENODEV, "Device unavailable"},
      {ETIMEDOUT, "Device timeout"}, {EIO, "Device fault"},         {ENAMETOOLONG, "Bad file name"},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorText(c.err), c.text) << c.err;
}

TEST(ErrorText, MissingDirectoryIsPathNotFound) {
  // The missing directory gives ENOENT the wording of ENOTDIR; a bare name such as AL.DAT has no
  // directory part to be missing.
  EXPECT_EQ(ErrorText(ENOENT, "no-such-dir-zarn/AL.DAT"), "Path not found");
  EXPECT_EQ(ErrorText(ENOENT, "/tmp/no-such-file-zarn.DAT"), "File not found");
  EXPECT_EQ(ErrorText(ENOENT, "AL.DAT"), "File not found");
}

TEST(ErrorText, PrinterTexts) {
  // Printers differ from the general table: ENOSPC is not "Disk full" and ENOENT is not "File not
  // found".
  EXPECT_EQ(PrinterErrorText(ENOSPC), "Out of paper");
  EXPECT_EQ(PrinterErrorText(ETIMEDOUT), "Device timeout");
  EXPECT_EQ(PrinterErrorText(EIO), "Device fault");
  EXPECT_EQ(PrinterErrorText(ENOENT), "Device unavailable");
}

}  // namespace
}  // namespace zarn
