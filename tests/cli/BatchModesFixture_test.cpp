// zarn batch --mode decode|verify|check gives, on any number of threads,
// what the files in tests/cli/batch_modes hold for their inputs: good rows,
// refused rows, CSV errors, wrong field counts, --raw, quoted fields and
// odd line ends, for every decoder and several verifying and checking
// entries, as CSV and as JSON lines. The same rows many times over, in an
// input of many pieces (of lines, and of records read ahead), give the same
// rows many times over, with their line numbers moved on.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/BatchChunk.h"
#include "cli/BatchInput.h"
#include "tests/CliRun.h"
#include "tests/ScratchDir.h"

namespace zarn {
namespace {

namespace fs = std::filesystem;

const fs::path& FixtureDir() {
  static const fs::path dir = fs::path(ZARN_SOURCE_DIR) / "tests" / "cli" / "batch_modes";
  return dir;
}

struct Want {
  int status = -1;
  std::string out;
  std::string err;
};

// "exit N\n", "out BYTES\n" and the bytes, "err BYTES\n" and the bytes.
Want ReadWant(const fs::path& path) {
  const std::string text = testing::ReadBytes(path);
  Want want;
  std::size_t at = 0;
  const auto number = [&](const char* word) {
    const std::string head = std::string(word) + " ";
    EXPECT_EQ(text.compare(at, head.size(), head), 0) << path;
    at += head.size();
    long value = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
    at = static_cast<std::size_t>(end - text.data()) + 1;  // and the line feed
    return value;
  };
  want.status = static_cast<int>(number("exit"));
  const auto outSize = static_cast<std::size_t>(number("out"));
  want.out = text.substr(at, outSize);
  at += outSize;
  const auto errSize = static_cast<std::size_t>(number("err"));
  want.err = text.substr(at, errSize);
  return want;
}

// A fixture input: "MODE_[VARIANT_]ENTRY.csv"; raw in the variant means --raw.
struct Fixture {
  std::string name;  // without .csv
  std::string mode;
  std::string entry;
  bool raw = false;
};

std::vector<Fixture> Fixtures() {
  std::vector<Fixture> fixtures;
  for (const fs::directory_entry& file : fs::directory_iterator(FixtureDir())) {
    if (file.path().extension() != ".csv") continue;
    Fixture f;
    f.name = file.path().stem().string();
    f.mode = f.name.substr(0, f.name.find('_'));
    f.entry = f.name.substr(f.name.rfind('_') + 1);
    f.raw = f.name.find("_raw_") != std::string::npos;
    fixtures.push_back(f);
  }
  std::sort(fixtures.begin(), fixtures.end(),
            [](const Fixture& a, const Fixture& b) { return a.name < b.name; });
  return fixtures;
}

std::vector<std::string> Words(const Fixture& f, const std::string& format, const std::string& jobs,
                               const std::string& input) {
  std::vector<std::string> words = {"batch", f.entry, "--mode", f.mode, "--format", format, "--jobs", jobs};
  if (f.raw) words.push_back("--raw");
  words.push_back(input);
  return words;
}

TEST(BatchModesFixture, EveryInputGivesWhatItsFileHoldsOnOneTwoAndEightThreads) {
  const std::vector<Fixture> fixtures = Fixtures();
  ASSERT_GE(fixtures.size(), 30u);
  for (const Fixture& f : fixtures) {
    const std::string input = (FixtureDir() / (f.name + ".csv")).string();
    for (const std::string format : {"csv", "jsonl"}) {
      const Want want = ReadWant(FixtureDir() / (f.name + "." + format + ".want"));
      for (const std::string jobs : {"1", "2", "8"}) {
        const testing::CliRun run = testing::RunCli(Words(f, format, jobs, input));
        const std::string label = f.name + " " + format + " --jobs " + jobs;
        EXPECT_EQ(run.status, want.status) << label;
        EXPECT_TRUE(run.out == want.out) << label << "\n" << run.out.substr(0, 3000);
        EXPECT_EQ(run.err, want.err) << label;
      }
    }
  }
}

// Text with the number after each `prefix` at the start of a line moved on
// by `by`: "zarn: line N: " in standard error, "{\"line\":N," in JSON lines.
std::string MoveLineNumbers(const std::string& text, const std::string& prefix, long by) {
  std::string moved;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    end = end == std::string::npos ? text.size() : end + 1;
    const std::string_view line(text.data() + at, end - at);
    if (line.starts_with(prefix)) {
      long n = 0;
      const char* digits = line.data() + prefix.size();
      const auto [stop, error] = std::from_chars(digits, line.data() + line.size(), n);
      moved += prefix;
      moved += std::to_string(n + by);
      moved.append(stop, line.data() + line.size());
    } else {
      moved += line;
    }
    at = end;
  }
  return moved;
}

TEST(BatchModesFixture, ManyPiecesOfTheSameRowsGiveTheSameRowsOnOneTwoAndEightThreads) {
  // With and without double quotes: pieces of records, and pieces of lines.
  const char* const names[] = {"decode_FL", "decode_plain_FL", "decode_plain_NH",
                               "decode_MD", "verify_FL",       "verify_plain_FL",
                               "verify_NV", "check_WA",        "check_plain_WA"};
  testing::ScratchDir dir;
  for (const Fixture& f : Fixtures()) {
    if (std::find(std::begin(names), std::end(names), f.name) == std::end(names)) continue;
    const std::string text = testing::ReadBytes(FixtureDir() / (f.name + ".csv"));
    const std::size_t headerEnd = text.find('\n') + 1;
    const std::string body = text.substr(headerEnd);
    // Every line of the body ends in a line feed, and a carriage return
    // before one is no line of its own.
    const long bodyLines = std::count(body.begin(), body.end(), '\n');
    const int copies = static_cast<int>(10 * kBatchPieceBytes / body.size()) + 1;
    std::string input = text.substr(0, headerEnd);
    for (int k = 0; k < copies; ++k) input += body;
    ASSERT_GT(input.size(), 8 * kBatchPieceBytes);
    dir.Write(f.name + ".csv", input);

    for (const std::string format : {"csv", "jsonl"}) {
      const Want one = ReadWant(FixtureDir() / (f.name + "." + format + ".want"));
      const bool json = format == "jsonl";
      const std::size_t rowsAt = json ? 0 : one.out.find('\n') + 1;
      Want want{one.status, one.out.substr(0, rowsAt), {}};
      for (int k = 0; k < copies; ++k) {
        const std::string rows = one.out.substr(rowsAt);
        want.out += json ? MoveLineNumbers(rows, "{\"line\":", k * bodyLines) : rows;
        want.err += MoveLineNumbers(one.err, "zarn: line ", k * bodyLines);
      }
      ASSERT_GT(want.out.size(), 2 * kBatchPieceBytes);
      for (const std::string jobs : {"1", "2", "8"}) {
        const testing::CliRun run =
            testing::RunCli(Words(f, format, jobs, (dir.Path() / (f.name + ".csv")).string()));
        const std::string label = f.name + " " + format + " --jobs " + jobs;
        EXPECT_EQ(run.status, want.status) << label;
        EXPECT_TRUE(run.out == want.out) << label;
        EXPECT_TRUE(run.err == want.err) << label;
      }
    }
  }
}

}  // namespace
}  // namespace zarn
