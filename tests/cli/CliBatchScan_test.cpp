// zarn batch --mode scan: a list of files and escaped payload lines, as CSV
// rows and JSON lines that tell what zarn scan tells, the same at every
// number of threads; lines left out and kept; the usage errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#if ZARN_IMAGE_SUPPORT
#include "tests/engine/BarcodeImages.h"
#endif
#include "cli/ScanCsv.h"
#include "tests/CliRun.h"
#include "tests/ScanPayloads.h"
#include "tests/ScratchDir.h"

namespace zarn {
namespace {

using testing::CardElements;
using testing::CardPayload;
using testing::RunCli;

std::string FloridaCard(const std::string& number = "S530475602550") {
  return CardPayload("636010", 8,
                     {{"DL", CardElements(number, "SMITH", "JOHN", "Q", "07151960", "1", "FL")}});
}

std::string TexasCard() {
  return CardPayload("636015", 9,
                     {{"DL", CardElements("12345678", "DOE", "JANE", "", "03021985", "2", "TX")}});
}

// A payload on one line of the list, its separators escaped.
std::string Escaped(const std::string& payload) {
  std::string line;
  for (const char c : payload) {
    if (c == '\n') {
      line += "\\n";
    } else if (c == '\r') {
      line += "\\r";
    } else if (c == '\x1e') {
      line += "\\x1e";
    } else if (c == '\\') {
      line += "\\\\";
    } else {
      line += c;
    }
  }
  return line;
}

// The object of zarn scan --format json with "line" first.
std::string WithLine(std::string object, long line) {
  return object.insert(1, "\"line\":" + std::to_string(line) + ",");
}

TEST(CliBatchScan, RowsOfFilesAndPayloadLines) {
  testing::ScratchDir dir;
  dir.Write("fl.txt", FloridaCard());
  const std::string fl = (dir.Path() / "fl.txt").string();
  const std::string list =
      fl + "\n" + Escaped(FloridaCard("S530475612550")) + "\r\n\n" + Escaped(TexasCard()) + "\n";
  const testing::CliRun csv = RunCli({"batch", "--mode", "scan"}, list);
  EXPECT_EQ(csv.err, "");
  EXPECT_EQ(csv.status, 1);
  std::vector<std::string> rows;
  for (std::size_t start = 0; start < csv.out.size();) {
    const std::size_t end = csv.out.find('\n', start);
    rows.push_back(csv.out.substr(start, end - start));
    start = end + 1;
  }
  ASSERT_EQ(rows.size(), 4u) << csv.out;
  EXPECT_EQ(rows[0] + "\n", kScanCsvHeader);
  EXPECT_TRUE(rows[1].starts_with("1,Florida,FL,636010,S530475602550,consistent,,")) << rows[1];
  EXPECT_TRUE(rows[2].starts_with("2,Florida,FL,636010,S530475612550,inconsistent,")) << rows[2];
  EXPECT_TRUE(rows[3].starts_with("4,Texas,TX,636015,12345678,cannot-tell,")) << rows[3];

  // As JSON lines: the objects of zarn scan, each with its line.
  const testing::CliRun json = RunCli({"batch", "--mode", "scan", "--format", "jsonl"}, list);
  EXPECT_EQ(json.status, 1);
  EXPECT_EQ(json.out,
            WithLine(RunCli({"scan", fl, "--format", "json"}).out, 1) +
                WithLine(RunCli({"scan", "--format", "json"}, FloridaCard("S530475612550")).out, 2) +
                WithLine(RunCli({"scan", "--format", "json"}, TexasCard()).out, 4));
  EXPECT_EQ(RunCli({"batch", "--mode", "scan", "--format", "json"}, list).out, json.out);
  // Without the header.
  const testing::CliRun bare = RunCli({"batch", "--mode", "scan", "--no-header"}, list);
  EXPECT_EQ(bare.out, csv.out.substr(std::string_view(kScanCsvHeader).size()));
}

TEST(CliBatchScan, APictureInTheListIsRead) {
#if ZARN_IMAGE_SUPPORT
  if (testing::ZintProgram().empty()) GTEST_SKIP() << "zint is not installed (Debian package zint)";
  testing::ScratchDir dir;
  dir.Write("fl.png", testing::ZintPdf417Png(FloridaCard(), 2));
  const std::string png = (dir.Path() / "fl.png").string();
  const testing::CliRun run =
      RunCli({"batch", "--mode", "scan", "--no-header"}, png + "\n" + Escaped(TexasCard()));
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(run.out.starts_with("1,Florida,FL,636010,S530475602550,consistent,,")) << run.out;
  EXPECT_NE(run.out.find("\n2,Texas,TX,"), std::string::npos) << run.out;
#else
  GTEST_SKIP() << "built without image support (Debian packages libzxing-dev, libpng-dev, libjpeg-dev)";
#endif
}

TEST(CliBatchScan, TheSameAtEveryNumberOfThreads) {
  // Enough lines for many pieces, of every verdict and some left out.
  std::string list;
  const std::string lines[] = {Escaped(FloridaCard()), Escaped(FloridaCard("S530475612550")),
                               Escaped(TexasCard()), "no/such/file.png", "@not a payload"};
  for (int i = 0; i < 1500; ++i) list += lines[i % 5] + "\n";
  testing::ScratchDir dir;
  dir.Write("list.txt", list);
  const std::string file = (dir.Path() / "list.txt").string();
  for (const std::string format : {"csv", "jsonl"}) {
    SCOPED_TRACE(format);
    const testing::CliRun one =
        RunCli({"batch", "--mode", "scan", "--format", format, "--jobs", "1", "--keep-refused", file});
    EXPECT_EQ(one.status, 3);
    EXPECT_EQ(std::count(one.out.begin(), one.out.end(), '\n'), format == "csv" ? 1501 : 1500);
    for (const std::string jobs : {"2", "4"}) {
      const testing::CliRun more =
          RunCli({"batch", "--mode", "scan", "--format", format, "--jobs", jobs, "--keep-refused", file});
      EXPECT_EQ(more.out, one.out) << jobs;
      EXPECT_EQ(more.err, one.err) << jobs;
      EXPECT_EQ(more.status, one.status);
    }
  }
}

TEST(CliBatchScan, LinesThatGiveNoCardAreLeftOutOrKept) {
  const std::string list = Escaped(FloridaCard()) + "\nmissing.png\n@\\n\\x1e\\rANSI 636010\n";
  const std::string missing = "zarn: line 2: File missing.png: File not found\n";
  const testing::CliRun left = RunCli({"batch", "--mode", "scan", "--no-header"}, list);
  EXPECT_EQ(left.status, 3);
  ASSERT_TRUE(left.err.starts_with(missing)) << left.err;
  EXPECT_TRUE(left.err.substr(missing.size()).starts_with("zarn: line 3: ")) << left.err;
  EXPECT_TRUE(left.out.starts_with("1,Florida,")) << left.out;
  EXPECT_EQ(std::count(left.out.begin(), left.out.end(), '\n'), 1);

  const testing::CliRun kept = RunCli({"batch", "--mode", "scan", "--keep-refused"}, list);
  EXPECT_EQ(kept.err, left.err);
  EXPECT_EQ(kept.status, 3);
  const std::string header(kScanCsvHeader);
  ASSERT_TRUE(kept.out.starts_with(header.substr(0, header.size() - 1) + ",error\n1,Florida,")) << kept.out;
  EXPECT_NE(kept.out.find("\n2,,,,,,,,,,,,,,,,File missing.png: File not found\n3,,,,,,,,,,,,,,,,"),
            std::string::npos)
      << kept.out;

  const testing::CliRun json =
      RunCli({"batch", "--mode", "scan", "--keep-refused", "--format", "jsonl"}, list);
  EXPECT_NE(json.out.find("\n{\"line\":2,\"entry\":\"\",\"code\":\"\",\"ok\":false,\"outcome\":\"bad-input\","
                          "\"input\":\"missing.png\",\"reason\":\"File missing.png: File not found\"}\n"),
            std::string::npos)
      << json.out;
}

TEST(CliBatchScan, UsageErrorsAreStatusTwo) {
  const struct {
    std::vector<std::string> words;
    std::string err;
  } cases[] = {
      {{"batch", "--mode", "scan", "a.txt", "b.txt"},
       "zarn: batch --mode scan takes one file (a list), not 'b.txt' "
       "(it names no entry: the barcode names its issuer)\n"},
      {{"batch", "--mode", "scan", "--format", "text"},
       "zarn: bad value for --format: 'text' (csv or jsonl)\n"},
      {{"batch", "--mode", "scan", "--columns", "file"},
       "zarn: option --columns is not for --mode scan (its input is a list, not CSV)\n"},
      {{"batch", "--mode", "scan", "--enter", "x"}, "zarn: option --enter is for --mode calc only\n"},
      {{"batch", "--mode", "scan", "--jobs", "0"},
       "zarn: bad value for --jobs: '0' (a number from 1 to 64)\n"},
  };
  for (const auto& c : cases) {
    const testing::CliRun run = RunCli(c.words, "x\n");
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
  }
  const testing::CliRun missing = RunCli({"batch", "--mode", "scan", "/no/such/list.txt"});
  EXPECT_EQ(missing.err, "zarn: File /no/such/list.txt: Path not found\n");
  EXPECT_EQ(missing.status, 3);
}

}  // namespace
}  // namespace zarn
