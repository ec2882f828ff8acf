// What scan reads: an input told apart by its first bytes, files and
// streams read up to a bound, and the escapes of a payload written on one
// line of a batch list.
#include "cli/ScanInput.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zarn/zarn.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <thread>

#include "base/FdStream.h"
#include "tests/CutOffInput.h"
#include "tests/ScratchDir.h"

namespace zarn {
namespace {

TEST(KindOfScanInput, TellsPicturesFromPayloadsByTheirFirstBytes) {
  const struct {
    std::string bytes;
    ScanInputKind kind;
    std::string_view otherFormat;
  } cases[] = {
      {"@\n\x1e\rANSI 636010090002DL00410278ZF03190008DLDAQ", ScanInputKind::Payload, ""},
      {"", ScanInputKind::Payload, ""},
      {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), ScanInputKind::Png, ""},
      {"\x89PNG\r\n", ScanInputKind::Payload, ""},  // cut short: no PNG
      {"\xFF\xD8\xFF\xE0\0\x10JFIF", ScanInputKind::Jpeg, ""},
      {"\xFF\xD8", ScanInputKind::Payload, ""},
      {"GIF89a\x01\0\x01\0", ScanInputKind::OtherImage, "GIF"},
      {"GIF87a", ScanInputKind::OtherImage, "GIF"},
      {std::string("BM") + std::string(40, '\0'), ScanInputKind::OtherImage, "BMP"},
      {"BMW owner's card", ScanInputKind::Payload, ""},  // too short for a bitmap's header
      {std::string("II*\0", 4) + "\x08", ScanInputKind::OtherImage, "TIFF"},
      {std::string("MM\0*", 4), ScanInputKind::OtherImage, "TIFF"},
      {std::string("RIFF\x10\0\0\0WEBPVP8 ", 16), ScanInputKind::OtherImage, "WebP"},
      {std::string("RIFF\x10\0\0\0WAVEfmt ", 16), ScanInputKind::Payload, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(KindOfScanInput(c.bytes), c.kind);
    EXPECT_EQ(OtherImageFormat(c.bytes), c.otherFormat);
  }
}

TEST(ScanPayloadText, TextIsThePayloadAndOtherPicturesAreNamed) {
  std::string payload;
  EXPECT_EQ(ScanPayloadText("@\n\x1e\rANSI 6360", payload), "");
  EXPECT_EQ(payload, "@\n\x1e\rANSI 6360");
  // A byte order mark that an editor put first is no part of it.
  EXPECT_EQ(ScanPayloadText("\xEF\xBB\xBF@\n", payload), "");
  EXPECT_EQ(payload, "@\n");
  EXPECT_EQ(ScanPayloadText("", payload), "no payload: the input is empty");
  EXPECT_EQ(ScanPayloadText("\xEF\xBB\xBF", payload), "no payload: the input is empty");
  EXPECT_EQ(ScanPayloadText("GIF89a\x01\0\x01\0", payload), "a GIF image: scan reads PNG and JPEG images");
  EXPECT_EQ(payload, "");
}

TEST(ScanPayloadText, APictureWithoutImageSupportSaysSo) {
  if (HasImageSupport()) GTEST_SKIP() << "this build reads images; the CLI tests read them";
  std::string payload = "left over";
  EXPECT_EQ(ScanPayloadText("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", payload),
            "this copy of zarn was built without image support");
  EXPECT_EQ(payload, "");
}

TEST(ReadScanFile, ReadsUpToTheBoundAndNamesWhatFails) {
  testing::ScratchDir dir;
  dir.Write("eight", "12345678");
  const std::string eight = (dir.Path() / "eight").string();
  std::string out = "left over";
  EXPECT_EQ(ReadScanFile(eight, out, 8), 0);
  EXPECT_EQ(out, "12345678");
  EXPECT_EQ(ReadScanFile(eight, out, 7), EFBIG);
  EXPECT_EQ(out, "");
  EXPECT_EQ(ReadScanFile((dir.Path() / "none").string(), out), ENOENT);
  EXPECT_EQ(ReadScanFile(dir.Path().string(), out), EISDIR);
  // A pipe has no size to look at: it is read up to the bound and no further.
  const std::string fifo = (dir.Path() / "fifo").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::thread writer([&fifo] { std::ofstream(fifo, std::ios::binary) << std::string(100, 'x'); });
  EXPECT_EQ(ReadScanFile(fifo, out, 50), EFBIG);
  writer.join();
  EXPECT_EQ(out, "");
}

TEST(ReadScanStream, ReadsTheWholeStreamUpToTheBound) {
  std::istringstream small("@\nANSI");
  std::string out;
  EXPECT_EQ(ReadScanStream(small, out, 6), 0);
  EXPECT_EQ(out, "@\nANSI");
  std::istringstream big(std::string(200'000, 'x'));
  EXPECT_EQ(ReadScanStream(big, out, 199'999), EFBIG);
  EXPECT_EQ(out, "");
  std::istringstream empty("");
  EXPECT_EQ(ReadScanStream(empty, out), 0);
  EXPECT_EQ(out, "");
}

TEST(ReadScanStream, AFailedReadIsAnErrorNotAShortPayload) {
  testing::CutOffInput cut("@\nANSI 636010");
  ASSERT_TRUE(cut.ok());
  FdInputBuffer buffer(cut.fd());
  std::istream in(&buffer);
  std::string out;
  EXPECT_EQ(ReadScanStream(in, out), EIO);
}

TEST(UnescapedPayloadLine, ReadsTheSeparatorsAndLeavesOtherBackslashes) {
  const std::pair<std::string, std::string> cases[] = {
      {"@\\n\\x1e\\rANSI 636010", "@\n\x1e\rANSI 636010"},
      {"@\\n\\x1E\\r", "@\n\x1e\r"},
      {"DAQ\\\\1", "DAQ\\1"},
      {"\\t|\\x00|\\x7f", std::string("\t|\0|\x7f", 5)},
      {"a\\", "a\\"},          // a backslash at the end stands for itself
      {"\\q\\x1", "\\q\\x1"},  // so does one before anything else, and \x without two digits
      {"\\xg1", "\\xg1"},
      {"\\\\n", "\\n"},  // an escaped backslash, then the letter n
      {"", ""},
  };
  for (const auto& [line, text] : cases) EXPECT_EQ(UnescapedPayloadLine(line), text) << line;
}

}  // namespace
}  // namespace zarn
