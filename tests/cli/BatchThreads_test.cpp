// Every entry that computes, run by the real program in batch on an input of
// many pieces, gives the same standard output, standard error and exit
// status on one thread, on two and on eight. The input mixes good rows with
// rows the entry cannot take (empty, too long, control bytes, characters
// outside code page 437, bytes that are no UTF-8, bad dates, the wrong
// number of fields, every kind of line end) and, in its later part, quoted
// fields, so that both ways of cutting the input into pieces are run on
// threads: pieces of lines, and pieces of records read ahead.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/Csv.h"
#include "base/Json.h"
#include "cli/BatchChunk.h"
#include "cli/BatchInput.h"
#include "cli/TextEdge.h"
#include "compute/EntryOps.h"
#include "compute/MemoryForm.h"
#include "compute/OutcomeMarker.h"
#include "engine/CalculatorRegistry.h"
#include "engine/EntryLookup.h"
#include "engine/EntryScreen.h"
#include "engine/FieldNames.h"
#include "tests/CliRun.h"
#include "tests/ScratchDir.h"

extern char** environ;

namespace zarn {
namespace {

// What a column of the input holds when its row is a good one.
enum class Value {
  Name,       // letters, now and then a blank, an apostrophe or a hyphen
  Initial,    // one letter
  Date,       // a date of birth as typed: MM/DD/YY or MMDDYY
  Sex,        // M, F, MALE, FEMALE in either case
  Year,       // four digits, sometimes two
  Ssn,        // nine digits, with or without hyphens
  Card,       // 13 to 16 digits, half of them with a good check digit
  Sin,        // nine digits, with blanks or hyphens now and then
  CoLicense,  // a letter and six digits, sometimes fewer
  CaLicense,  // a letter and seven digits
  WaLicense,  // twelve letters, digits and asterisks
  NvLicense,  // twelve digits, sometimes ten
  AnyDigits,  // up to a field of digits
};

struct Column {
  const char* name;
  std::size_t maxLength;  // what the field takes
  Value value;
};

struct EntryCase {
  const char* label;  // the test's name
  const char* entry;  // the list text
  const char* enter;  // --enter FIELD, or null for the default
  std::vector<Column> columns;
};

const std::vector<Column> kSoundexColumns = {{"last-name", 41, Value::Name},
                                             {"first-name", 41, Value::Name},
                                             {"middle-initial", 1, Value::Initial},
                                             {"date-of-birth", 8, Value::Date},
                                             {"sex", 6, Value::Sex}};
const std::vector<Column> kThreeStateColumns = {{"last-name", 41, Value::Name},
                                                {"first-name", 41, Value::Name},
                                                {"middle-name", 41, Value::Name},
                                                {"date-of-birth", 8, Value::Date}};
const std::vector<Column> kCardColumns = {{"credit-card-number", 19, Value::Card}};

const EntryCase kEntries[] = {
    {"Florida", "Florida", nullptr, kSoundexColumns},
    {"Wisconsin", "Wisconsin", nullptr, kSoundexColumns},
    {"Illinois", "Illinois", nullptr, kSoundexColumns},
    {"Missouri", "Missouri", nullptr, kSoundexColumns},
    {"Maryland", "Maryland", nullptr, kThreeStateColumns},
    {"Michigan", "Michigan", nullptr, kThreeStateColumns},
    {"Minnesota", "Minnesota", nullptr, kThreeStateColumns},
    {"NewHampshire",
     "New Hampshire",
     nullptr,
     {{"last-name", 41, Value::Name}, {"first-name", 41, Value::Name}, {"date-of-birth", 8, Value::Date}}},
    {"Washington",
     "Washington",
     nullptr,
     {{"last-name", 41, Value::Name},
      {"first-initial", 1, Value::Initial},
      {"middle-initial", 1, Value::Initial},
      {"date-of-birth", 8, Value::Date}}},
    {"WashingtonDecode", "Washington", "license-number", {{"license-number", 12, Value::WaLicense}}},
    {"Colorado", "Colorado", nullptr, {{"license-number", 7, Value::CoLicense}}},
    {"ColoradoDecode",
     "Colorado",
     "license-number",
     {{"license-number", 7, Value::CoLicense}, {"year-of-issue", 4, Value::Year}}},
    {"ColoradoYearOfIssue",
     "Colorado",
     "year-of-issue",
     {{"year-of-issue", 4, Value::Year}, {"license-number", 7, Value::CoLicense}}},
    {"California", "California", nullptr, {{"license-number", 8, Value::CaLicense}}},
    {"Nevada",
     "Nevada",
     nullptr,
     {{"social-security-number", 11, Value::Ssn}, {"year-of-birth", 4, Value::Year}}},
    {"NevadaDecode", "Nevada", "license-number", {{"license-number", 12, Value::NvLicense}}},
    {"Amex", "AMEX", nullptr, kCardColumns},
    {"CarteBlanche", "Carte Blanche", nullptr, kCardColumns},
    {"DinersClub", "Diners Club", nullptr, kCardColumns},
    {"Discover", "Discover", nullptr, kCardColumns},
    {"MasterCard", "MasterCard", nullptr, kCardColumns},
    {"Visa", "Visa", nullptr, kCardColumns},
    {"SocialInsuranceNumber",
     "Social Insurance Number (Canada)",
     nullptr,
     {{"social-insurance-number", 11, Value::Sin}, {"checksum-validation", 5, Value::AnyDigits}}},
};

// The input: rows without a double quote until they fill this many pieces
// of lines (and at least kMinUnquotedRows), then this many rows in which
// quoted fields come, read ahead as pieces of records.
constexpr std::size_t kUnquotedPieces = 6;
constexpr int kMinUnquotedRows = 10000;
constexpr int kQuotedRows = static_cast<int>(5 * kBatchChunkRecords);

// A seeded generator whose picks do not depend on the standard library's
// distributions, so that every build makes the same input.
class Picker {
 public:
  explicit Picker(std::uint32_t seed) : engine_(seed) {}
  std::size_t Below(std::size_t n) { return static_cast<std::size_t>(engine_() % n); }
  bool OneIn(std::size_t n) { return Below(n) == 0; }
  char Digit() { return static_cast<char>('0' + Below(10)); }
  char Letter() { return static_cast<char>((OneIn(4) ? 'a' : 'A') + Below(26)); }
  std::string Digits(std::size_t n) {
    std::string text;
    for (std::size_t i = 0; i < n; ++i) text += Digit();
    return text;
  }
  template <typename T, std::size_t N>
  const T& From(const T (&items)[N]) {
    return items[Below(N)];
  }

 private:
  std::mt19937 engine_;
};

std::string TwoDigits(std::size_t n) { return std::string(1, char('0' + n / 10)) + char('0' + n % 10); }

// Appends the check digit that makes the number pass the card checksum.
std::string WithCheckDigit(std::string number) {
  int sum = 0;
  bool twice = true;
  for (auto it = number.rbegin(); it != number.rend(); ++it, twice = !twice) {
    int d = *it - '0';
    if (twice) d = d * 2 > 9 ? d * 2 - 9 : d * 2;
    sum += d;
  }
  number += static_cast<char>('0' + (10 - sum % 10) % 10);
  return number;
}

std::string GoodValue(Value value, std::size_t maxLength, Picker& pick) {
  switch (value) {
    case Value::Name: {
      static const char* const kJoins[] = {" ", "'", "-"};
      std::string name;
      const std::size_t length = 1 + pick.Below(12);
      for (std::size_t i = 0; i < length; ++i) name += pick.Letter();
      if (pick.OneIn(8)) name.insert(1 + pick.Below(name.size()), pick.From(kJoins));
      return name.substr(0, maxLength);
    }
    case Value::Initial:
      return std::string(1, pick.Letter());
    case Value::Date: {
      const std::string month = TwoDigits(1 + pick.Below(12));
      const std::string day = TwoDigits(1 + pick.Below(28));
      const std::string year = TwoDigits(pick.Below(100));
      return pick.OneIn(3) ? month + day + year : month + "/" + day + "/" + year;
    }
    case Value::Sex: {
      static const char* const kSexes[] = {"M", "F", "MALE", "FEMALE", "m", "f", "male"};
      return pick.From(kSexes);
    }
    case Value::Year:
      return pick.OneIn(4) ? pick.Digits(2) : std::to_string(1900 + pick.Below(130));
    case Value::Ssn: {
      const std::string digits = pick.Digits(9);
      return pick.OneIn(2) ? digits
                           : digits.substr(0, 3) + "-" + digits.substr(3, 2) + "-" + digits.substr(5);
    }
    case Value::Card: {
      static const char* const kPrefixes[] = {"4", "51", "55", "34", "37", "300", "305", "36", "38", "6011"};
      std::string number = pick.From(kPrefixes);
      const std::size_t length = 13 + pick.Below(4);
      number += pick.Digits(length - 1 - number.size());
      number = pick.OneIn(2) ? WithCheckDigit(number) : number + pick.Digit();
      if (pick.OneIn(5) && number.size() == 16) {
        number = number.substr(0, 4) + " " + number.substr(4, 4) + " " + number.substr(8, 4) + " " +
                 number.substr(12);
      }
      return number;
    }
    case Value::Sin: {
      const std::string digits = pick.OneIn(2) ? WithCheckDigit(pick.Digits(8)) : pick.Digits(9);
      if (pick.OneIn(4)) return digits.substr(0, 3) + "-" + digits.substr(3, 3) + "-" + digits.substr(6);
      if (pick.OneIn(4)) return digits.substr(0, 3) + " " + digits.substr(3, 3) + " " + digits.substr(6);
      return digits;
    }
    case Value::CoLicense:
      return std::string(1, pick.Letter()) + pick.Digits(pick.OneIn(6) ? pick.Below(6) : 6);
    case Value::CaLicense:
      return std::string(1, pick.Letter()) + pick.Digits(7);
    case Value::WaLicense: {
      std::string license;
      for (int i = 0; i < 5; ++i) license += pick.OneIn(6) ? '*' : pick.Letter();
      for (int i = 0; i < 2; ++i) license += pick.Letter();
      license += pick.Digits(3);
      for (int i = 0; i < 2; ++i) license += pick.OneIn(2) ? pick.Letter() : pick.Digit();
      return license;
    }
    case Value::NvLicense:
      return pick.Digits(pick.OneIn(5) ? 10 : 12);
    case Value::AnyDigits:
      return pick.Digits(pick.Below(maxLength + 1));
  }
  return {};
}

// A value the field cannot take, or one that is odd in some other way. None
// holds a double quote, a comma or a line break: those come in quoted
// fields.
std::string HostileValue(Value value, std::size_t maxLength, Picker& pick) {
  static const char* const kBadDates[] = {"13/45/99", "02/30/00", "00/00/00", "99999999", "ab/cd/ef",
                                          "7/4/60",   "07-15-60", "//",       "0",        "12/31/9"};
  static const char* const kText[] = {
      "\xC3\x89MILE",  // in code page 437
      "NU\xC3\xB1"
      "EZ",  // in code page 437
      "A\xE2\x96\xA0"
      "B",                 // the square
      "\xE4\xB8\xAD",      // not in code page 437
      "\xF0\x9F\x98\x80",  // not in code page 437, four bytes
      "\xE2\x82\xAC"
      "1",         // not in code page 437
      "\xFF\xFE",  // no UTF-8
      "AB\xC3",    // cut short
      "\xC0\xAF",  // overlong
      "   ",       // blanks only
      " X ",       // blanks around
      "\t1",       // a tab
      "A\x01"
      "B",         // control bytes
      "\x1B[2J",   // an escape sequence
      "X\x7F",     // delete
      "\x08\x08",  // backspaces
  };
  switch (pick.Below(6)) {
    case 0:
      return "";
    case 1: {
      // Longer than the field takes, now and then far longer.
      std::string text = GoodValue(value, 1000, pick);
      const std::size_t length = maxLength + 1 + (pick.OneIn(8) ? pick.Below(300) : pick.Below(4));
      while (text.size() < length) text += pick.OneIn(2) ? pick.Digit() : pick.Letter();
      return text;
    }
    case 2:
      return pick.From(kBadDates);
    case 3: {
      std::string text = GoodValue(value, maxLength, pick);
      text.insert(pick.Below(text.size() + 1), std::string(pick.From(kText)));
      return text;
    }
    case 4:
      return std::string(1, '\0') + GoodValue(value, maxLength, pick);
    default:
      return pick.From(kText);
  }
}

// A quoted field: the value with its quotes doubled, now and then holding a
// comma, a quote or a line break.
std::string Quoted(std::string value, Picker& pick) {
  static const char* const kInside[] = {",", "\"", "\n", "\r\n", ", ", "\"\""};
  if (pick.OneIn(3)) value.insert(pick.Below(value.size() + 1), pick.From(kInside));
  std::string text = "\"";
  for (char c : value) text += c == '"' ? std::string("\"\"") : std::string(1, c);
  return text + "\"";
}

std::string MakeInput(const EntryCase& entry) {
  // Seeded from the label, so that each entry has an input of its own.
  std::uint32_t seed = 2166136261u;
  for (const char* c = entry.label; *c != '\0'; ++c)
    seed = (seed ^ static_cast<unsigned char>(*c)) * 16777619u;
  Picker pick(seed);
  static const char* const kLineEnds[] = {"\n", "\n", "\n", "\r\n", "\r\n", "\r"};
  std::string input;
  for (std::size_t c = 0; c < entry.columns.size(); ++c)
    input += (c ? "," : "") + std::string(entry.columns[c].name);
  input += "\n";
  int unquotedRows = 0;
  for (int row = 0; unquotedRows == 0 || row < unquotedRows + kQuotedRows; ++row) {
    const bool quotes = unquotedRows != 0;
    std::string line;
    if (pick.OneIn(40)) {
      // An empty line, or one of blanks.
      line = pick.OneIn(2) ? "" : "  ";
    } else {
      const bool hostile = pick.OneIn(3);
      std::size_t columns = entry.columns.size();
      if (hostile && pick.OneIn(6))
        columns = pick.OneIn(2) ? columns + 1 + pick.Below(2) : pick.Below(columns);
      for (std::size_t c = 0; c < columns; ++c) {
        const Column& column = entry.columns[std::min(c, entry.columns.size() - 1)];
        std::string value = hostile && pick.OneIn(2) ? HostileValue(column.value, column.maxLength, pick)
                                                     : GoodValue(column.value, column.maxLength, pick);
        if (quotes && pick.OneIn(3)) value = Quoted(value, pick);
        line += (c ? "," : "") + value;
      }
      // A quote inside an unquoted field, which the reader takes as it is,
      // or text after the closing quote of a field, which it cannot read.
      if (quotes && hostile && pick.OneIn(10) && line.size() > 1 && line.find('"') == std::string::npos &&
          line[0] != ',') {
        line.insert(pick.OneIn(2) ? 1 : 0, "\"");
        if (line[0] == '"') line.insert(3, "\"");
      }
    }
    // Once, a line longer than a piece.
    if (quotes && row == unquotedRows + kQuotedRows - 100)
      line = "\"" + std::string(kBatchPieceBytes + 1000, 'A') + "\"";
    input += line + pick.From(kLineEnds);
    if (!quotes && row + 1 >= kMinUnquotedRows && input.size() >= kUnquotedPieces * kBatchPieceBytes)
      unquotedRows = row + 1;
  }
  // The input ends in a quoted field that is not closed.
  return input + "\"1234";
}

// How the program ended and what it wrote.
struct Outcome {
  int waitStatus = -1;
  std::string out;
  std::string err;
};

Outcome RunBatch(const testing::ScratchDir& dir, const EntryCase& entry, const std::string& format,
                 const std::string& jobs) {
  const std::string input = (dir.Path() / "input.csv").string();
  const std::string outPath = (dir.Path() / ("out." + jobs)).string();
  const std::string errPath = (dir.Path() / ("err." + jobs)).string();
  std::vector<std::string> words = {ZARN_BINARY, "--data", testing::DataDir(), "batch", entry.entry};
  if (entry.enter != nullptr) {
    words.push_back("--enter");
    words.push_back(entry.enter);
  }
  for (const std::string& word : {std::string("--jobs"), jobs, std::string("--format"), format, input})
    words.push_back(word);
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = -1;
  Outcome outcome;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    while (waitpid(pid, &outcome.waitStatus, 0) < 0 && errno == EINTR) {
    }
  }
  posix_spawn_file_actions_destroy(&actions);
  outcome.out = testing::ReadBytes(outPath);
  outcome.err = testing::ReadBytes(errPath);
  return outcome;
}

// Where two long texts part, for a message that fits on a screen: the
// bytes around the first difference, escaped.
std::string Difference(const std::string& a, const std::string& b) {
  const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  const std::size_t at = static_cast<std::size_t>(ia - a.begin());
  const std::size_t from = at < 80 ? 0 : at - 80;
  std::ostringstream text;
  text << "sizes " << a.size() << " and " << b.size() << ", first difference at byte " << at << ":\n  "
       << ::testing::PrintToString(a.substr(from, 160)) << "\n  "
       << ::testing::PrintToString(b.substr(from, 160));
  return text.str();
}

// What the second text holds from the line where it parts from the first
// on: a sanitizer's report, a message of a crash.
std::string WrittenAfter(const std::string& a, const std::string& b) {
  const std::size_t at =
      static_cast<std::size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).second - b.begin());
  const std::size_t line = at == 0 ? 0 : b.rfind('\n', at - 1);
  return b.substr(line == std::string::npos ? 0 : line + 1, 4000);
}

std::string Describe(int waitStatus) {
  if (WIFEXITED(waitStatus)) return "exit " + std::to_string(WEXITSTATUS(waitStatus));
  if (WIFSIGNALED(waitStatus)) return "signal " + std::to_string(WTERMSIG(waitStatus));
  return "wait status " + std::to_string(waitStatus);
}

void PrintTo(const EntryCase& entry, std::ostream* os) { *os << entry.label; }

class BatchThreads : public ::testing::TestWithParam<std::tuple<EntryCase, std::string>> {};

TEST_P(BatchThreads, SameOutputOnOneTwoAndEightThreads) {
  const auto& [entry, format] = GetParam();
  testing::ScratchDir dir;
  const std::string input = MakeInput(entry);
  ASSERT_GT(input.size(), 8 * kBatchPieceBytes);
  dir.Write("input.csv", input);

  const Outcome one = RunBatch(dir, entry, format, "1");
  // One thread is the reference: the program ran to its end, left rows out
  // (and so ends in 1), and wrote rows of many pieces.
  ASSERT_EQ(Describe(one.waitStatus), "exit 1") << one.err.substr(0, 2000);
  EXPECT_GT(one.out.size(), 2 * kBatchPieceBytes);
  EXPECT_GT(std::count(one.out.begin(), one.out.end(), '\n'), static_cast<long>(kBatchChunkRecords) * 4);
  EXPECT_TRUE(one.err.ends_with(": a quoted field is not closed\n"))
      << one.err.substr(one.err.size() - std::min<std::size_t>(one.err.size(), 200));

  for (const char* jobs : {"2", "8"}) {
    const Outcome many = RunBatch(dir, entry, format, jobs);
    EXPECT_EQ(Describe(many.waitStatus), Describe(one.waitStatus))
        << jobs << " threads; standard error from where it differs:\n"
        << WrittenAfter(one.err, many.err);
    EXPECT_TRUE(many.out == one.out) << jobs
                                     << " threads, standard output: " << Difference(one.out, many.out);
    EXPECT_TRUE(many.err == one.err) << jobs << " threads, standard error: " << Difference(one.err, many.err);
  }
}

std::string CaseName(const ::testing::TestParamInfo<BatchThreads::ParamType>& info) {
  return std::string(std::get<0>(info.param).label) + "_" + std::get<1>(info.param);
}

INSTANTIATE_TEST_SUITE_P(EveryComputingEntry, BatchThreads,
                         ::testing::Combine(::testing::ValuesIn(kEntries), ::testing::Values("csv", "jsonl")),
                         CaseName);

TEST(BatchThreadsTable, HoldsEveryEntryThatComputes) {
  // Each calculator and validator that the list shows is in the table above.
  const testing::CliRun list = testing::RunCli({"list"});
  ASSERT_EQ(list.status, 0);
  std::set<std::string> inTable;
  for (const EntryCase& entry : kEntries) inTable.insert(entry.entry);
  std::istringstream lines(list.out);
  int computing = 0;
  for (std::string line; std::getline(lines, line);) {
    if (!line.ends_with("\tcalculator") && !line.ends_with("\tvalidator")) continue;
    ++computing;
    const std::string text = line.substr(0, line.find('\t'));
    EXPECT_TRUE(inTable.contains(text)) << text << " is not in the table";
  }
  EXPECT_EQ(computing, static_cast<int>(inTable.size()));
}

// The batch run as it was done before batch read its fields in place and
// reset only what changed: every record from one pass of the CSV reader,
// each text decoded and checked on its own, a whole fresh copy of the form
// after set-up for each row, the outcome read from every row shown, and
// each output row made field by field. Gives the output after the header,
// standard error and the status.
struct ReferenceRun {
  std::string out;
  std::string err;
  int status = kExitResult;
};

ReferenceRun RunReference(const EntryCase& c, const std::string& input, bool json, bool raw) {
  const Entry& entry = *FindEntry(c.entry);
  const EntryScreen screen(entry, testing::DataDir());  // for the fields and their names
  const std::unique_ptr<Calculator> calculator =
      MakeCalculator(entry, testing::DataDir(), {.readDataFilesOnce = true});
  MemoryForm afterSetup(entry.text);
  EXPECT_TRUE(calculator->Setup(afterSetup));
  const int enterField = c.enter != nullptr ? screen.FindField(c.enter)->index : screen.DefaultEnterField();
  std::vector<ScreenField> columns;
  for (const Column& column : c.columns) columns.push_back(*screen.FindField(column.name));

  ReferenceRun run;
  const auto leaveOut = [&run](long line, const std::string& why) {
    run.err += "zarn: line " + std::to_string(line) + ": " + why + "\n";
    run.status = std::max(run.status, kExitNoResult);
  };
  std::istringstream in(input);
  CsvReader reader(in);
  EXPECT_EQ(reader.Next(), CsvReader::Status::Record);  // the header
  for (CsvReader::Status status = reader.Next(); status != CsvReader::Status::End; status = reader.Next()) {
    const long line = reader.Line();
    if (status == CsvReader::Status::Error) {
      leaveOut(line, reader.ErrorText());
      continue;
    }
    if (reader.FieldCount() != columns.size()) {
      leaveOut(line, std::to_string(reader.FieldCount()) + (reader.FieldCount() == 1 ? " field" : " fields") +
                         ", the header has " + std::to_string(columns.size()));
      continue;
    }
    std::vector<std::string> texts(columns.size());
    std::string error;
    std::size_t refused = 0;
    for (; refused < columns.size() && error.empty(); ++refused) {
      error = DecodeOutsideText(reader.Field(refused), raw, texts[refused]);
      if (error.empty()) error = EntryScreen::TypingError(columns[refused], texts[refused]);
    }
    if (!error.empty()) {
      leaveOut(line, columns[refused - 1].name + ": " + error);
      continue;
    }
    MemoryForm form = afterSetup;
    for (std::size_t i = 0; i < columns.size(); ++i) form.SetText(columns[i].index, texts[i]);
    form.SetFocus(enterField);
    EXPECT_TRUE(calculator->Compute(form));
    SelectActiveText(form);
    const bool bell = form.Bells() > afterSetup.Bells();
    // The outcome the compute step recorded tells whether it wrote a marker.
    const bool marker = WritesMarker(form.LastOutcome());
    bool failedCheck = false;
    for (int i = 0; i < kFieldCount; ++i) {
      if (!form.LabelVisible(i)) continue;
      if (entry.kind == EntryKind::Validator && form.Label(i) == "Checksum Validation:")
        failedCheck = form.Text(i) != "PASSED";
    }
    if (marker || bell || failedCheck) run.status = std::max(run.status, kExitNoResult);
    if (json) {
      run.out += "{\"line\":" + std::to_string(line) + ",\"entry\":";
      AppendJsonString(run.out, entry.text);
      run.out += ",\"code\":";
      AppendJsonString(run.out, EntryCode(entry));
      run.out += std::string(",\"ok\":") + (marker || bell || failedCheck ? "false" : "true");
      run.out += ",\"outcome\":\"";
      run.out += OutcomeName(form.LastOutcome());
      run.out += "\",\"fields\":{";
      bool first = true;
      for (int i = 0; i < kFieldCount; ++i) {
        if (!form.LabelVisible(i)) continue;
        if (!first) run.out += ',';
        first = false;
        AppendJsonString(run.out, FieldName(form.Label(i)));
        run.out += ':';
        AppendJsonString(run.out, OutsideText(form.Text(i), raw));
      }
      run.out += std::string("},\"marker\":") + (marker ? "true" : "false") +
                 ",\"bell\":" + (bell ? "true" : "false") + "}\n";
    } else {
      bool first = true;
      for (const ScreenField& field : screen.Fields()) {
        if (!first) run.out += ',';
        first = false;
        if (form.LabelVisible(field.index)) AppendCsvField(run.out, OutsideText(form.Text(field.index), raw));
      }
      run.out += '\n';
    }
  }
  return run;
}

class BatchReference : public ::testing::TestWithParam<std::tuple<EntryCase, std::string>> {};

TEST_P(BatchReference, SameOutputAsARowByRowRunOnFreshForms) {
  const auto& [entry, mode] = GetParam();
  const bool json = mode == "jsonl";
  const bool raw = mode == "raw";
  const std::string input = MakeInput(entry);
  const ReferenceRun want = RunReference(entry, input, json, raw);
  ASSERT_GT(want.out.size(), 2 * kBatchPieceBytes);
  for (const char* jobs : {"1", "3"}) {
    std::vector<std::string> words = {"batch", entry.entry, "--jobs",
                                      jobs,    "--format",  json ? "jsonl" : "csv"};
    if (raw) words.push_back("--raw");
    if (entry.enter != nullptr) {
      words.push_back("--enter");
      words.push_back(entry.enter);
    }
    const testing::CliRun got = testing::RunCli(words, input);
    const std::string out = json ? got.out : got.out.substr(got.out.find('\n') + 1);  // after the header
    EXPECT_EQ(got.status, want.status) << jobs << " threads";
    EXPECT_TRUE(out == want.out) << jobs << " threads, standard output: " << Difference(want.out, out);
    EXPECT_TRUE(got.err == want.err) << jobs << " threads, standard error: " << Difference(want.err, got.err);
  }
}

TEST(BatchReferenceRows, MarkersTypedIntoTheFieldsTheComputeStepFills) {
  // A marker is the compute step's only when the field does not hold what
  // was typed there (as typed or in capitals).
  const std::vector<Column> cardColumns = {{"credit-card-number", 19, Value::Card},
                                           {"checksum-validation", 6, Value::AnyDigits}};
  const EntryCase cases[] = {
      {"Visa", "Visa", nullptr, cardColumns},
      {"VisaFromTheResultField", "Visa", "checksum-validation", cardColumns},
      {"Sin",
       "Social Insurance Number (Canada)",
       nullptr,
       {{"social-insurance-number", 11, Value::Sin}, {"checksum-validation", 5, Value::AnyDigits}}},
  };
  const std::string rows =
      "4111111111111111,BAD #\n"
      "12,BAD #\n"
      "12,bad #\n"
      "12,Bad #\n"
      "12,PASSED\n"
      "12,\n"
      "BAD #,BAD #\n"
      "BAD #,\n"
      "UNK,UNK\n"
      ",\n"
      "046454286,FAILED\n";
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string input = std::string(c.columns[0].name) + "," + c.columns[1].name + "\n" + rows;
    for (const bool json : {false, true}) {
      const ReferenceRun want = RunReference(c, input, json, false);
      std::vector<std::string> words = {"batch", c.entry, "--format", json ? "jsonl" : "csv"};
      if (c.enter != nullptr) {
        words.push_back("--enter");
        words.push_back(c.enter);
      }
      const testing::CliRun got = testing::RunCli(words, input);
      EXPECT_EQ(json ? got.out : got.out.substr(got.out.find('\n') + 1), want.out);
      EXPECT_EQ(got.err, want.err);
      EXPECT_EQ(got.status, want.status);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryComputingEntry, BatchReference,
                         ::testing::Combine(::testing::ValuesIn(kEntries),
                                            ::testing::Values("csv", "jsonl", "raw")),
                         CaseName);

}  // namespace
}  // namespace zarn
