// zarn batch --mode decode|verify|check: one decode, verification or format
// check per CSV row, as CSV or JSON lines, the rows that cannot be used left
// out with their line, and the exit status of the worst row.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/CliRun.h"

namespace zarn {
namespace {

using testing::RunCli;

struct BatchCase {
  const char* name;
  std::vector<std::string> words;
  std::string input;
  std::string out;
  std::string err;
  int status;
};

TEST(CliBatchModes, RunEachRowOfTheInput) {
  const std::vector<BatchCase> cases = {
      {"decode, CSV",
       {"batch", "FL", "--mode", "decode"},
       "license-number\nS530-475-60-255\nS530-475-60-2X5\n\"S530 580 99 971 0\"\n",
       "license-number,last-name-code,first-names,middle-initials,birth-year,birth-month,birth-day,sex,"
       "unknown,"
       "reason\n"
       "S530-475-60-255,S530,JEAN;JOHN,P;Q,60,7,15,M,13,\n"
       "S530-475-60-2X5,,,,,,,,,\"position 11 is 'X', where a digit belongs\"\n"
       "S530 580 99 971 0,S530,MARVIN;MARY,,99,12,31,F,13,\n",
       "",
       1},
      {"decode, JSON lines",
       {"batch", "MD", "--mode", "decode", "--format", "jsonl"},
       "License Number\r\nS-530-429-887-559\r\n",
       "{\"line\":2,\"entry\":\"Maryland\",\"code\":\"MD\",\"ok\":true,\"outcome\":\"decoded\",\"license-"
       "number\":\"S-530-429-887-559\",\"last-name-code\":"
       "\"S530\","
       "\"first-names\":[\"JOHN*\"],\"middle-names\":[\"WILLIAM*\"],\"birth-month\":7,\"birth-day\":15}\n",
       "",
       0},
      {"decode of a screen's direction",
       {"batch", "NV", "--mode", "decode"},
       "license-number\n306913578155\n",
       "license-number,birth-year,social-security-number,reason\n306913578155,55,234-56-7890,\n",
       "",
       0},
      {"verify, CSV: the input's columns and the comparison",
       {"batch", "FL", "--mode", "verify"},
       "last-name,first-name,middle-initial,date-of-birth,sex,license-number\n"
       "Smith,John,Q,07/15/60,M,S530-475-60-255-0\n"
       "Smith,John,Q,07/15/60,F,S530-475-60-255-0\n"
       "Smith,,Q,07/15/60,F,S530-475-60-255-0\n",
       "last-name,first-name,middle-initial,date-of-birth,sex,license-number,computed,match,differs\n"
       "Smith,John,Q,07/15/60,M,S530-475-60-255-0,S530-475-60-255,yes,\n"
       "Smith,John,Q,07/15/60,F,S530-475-60-255-0,S530-475-60-755,no,birth date and sex\n"
       "Smith,,Q,07/15/60,F,S530-475-60-255-0,INCOMPLETE,no,the fields give no number: INCOMPLETE\n",
       "",
       1},
      {"verify, JSON lines",
       {"batch", "NV", "--mode", "verify", "--format", "jsonl"},
       "license-number,social-security-number,year-of-birth\n306913578155,234567890,55\n",
       "{\"line\":2,\"entry\":\"Nevada\",\"code\":\"NV\",\"ok\":true,\"outcome\":\"match\",\"license-"
       "number\":\"306913578155\",\"computed\":\"306913578155\","
       "\"match\":true,\"parts\":[{\"part\":\"Social Security number\",\"given\":\"3069135781\","
       "\"computed\":\"3069135781\",\"result\":\"same\"},{\"part\":\"year of birth\",\"given\":\"55\","
       "\"computed\":\"55\",\"result\":\"same\"}],\"differs\":[]}\n",
       "",
       0},
      {"check, CSV",
       {"batch", "NL", "--mode", "check"},
       "license-number\nA123456789\nA12345678\n",
       "license-number,shape,fits,formats\n"
       "A123456789,1 letter + 9 digits,yes,1 letter + 9 digits (10 characters)\n"
       "A12345678,1 letter + 8 digits,no,\n",
       "",
       1},
      {"check of an information entry, JSON lines",
       {"batch", "PA", "--mode", "check", "--format", "jsonl"},
       "license-number\n12345678\n",
       "{\"line\":2,\"entry\":\"Pennsylvania\",\"code\":\"PA\",\"ok\":true,\"outcome\":\"fits\",\"license-"
       "number\":\"12345678\",\"shape\":\"8 "
       "digits\",\"fits\":true,"
       "\"formats\":[{\"format\":\"8 "
       "digits\",\"pattern\":\"[0-9]{8}\",\"sources\":[\"NTSI\",\"UDR\",\"DLV\",\"ECL\","
       "\"SPS\"],\"fits\":true}],\"sources\":{\"NTSI\":{\"title\":\"state-by-state reference table of "
       "licence number "
       "formats\",\"url\":\"https://ntsi.com/drivers-license-format/\"},\"UDR\":{\"title\":\"pattern set "
       "based on the "
       "reference table "
       "(regex.json)\",\"url\":\"https://github.com/adambullmer/USDLRegex\"},\"DLV\":{\"title\":"
       "\"second pattern set (src/regex/us-dl.ts and ca-dl.ts)\",\"url\":\"https://github.com/justinlettau/"
       "driver-license-validator\"},\"ECL\":{\"title\":\"licence validation rules "
       "(Risk_Indicators/Validate_DL.ecl)\","
       "\"url\":\"https://github.com/dhamotharang/Test-PR-PublicRecords1\"},\"SPS\":{\"title\":\"screening "
       "guide of "
       "the most common forms (December 2024)\",\"url\":\"https://starpointscreening.com/blog/"
       "drivers-license-format-by-state\"}}}\n",
       "",
       0},
      {"rows that cannot be used are left out",
       {"batch", "PA", "--mode", "check"},
       "license-number\n12345678\n1,2\n\"unclosed\n",
       "license-number,shape,fits,formats\n12345678,8 digits,yes,8 digits\n",
       "zarn: line 3: 2 fields, the header has 1\nzarn: line 4: a quoted field is not closed\n",
       1},
      {"--mode calc is the compute step",
       {"batch", "NV", "--mode", "calc", "--enter", "license-number"},
       "license-number\n306913578155\n",
       "social-security-number,year-of-birth,license-number\n234-56-7890,1955,306913578155\n",
       "",
       0},
      {"an empty input gives nothing", {"batch", "FL", "--mode", "decode"}, "", "", "", 0},
  };
  for (const BatchCase& c : cases) {
    const testing::CliRun run = RunCli(c.words, c.input);
    EXPECT_EQ(run.out, c.out) << c.name;
    EXPECT_EQ(run.err, c.err) << c.name;
    EXPECT_EQ(run.status, c.status) << c.name;
  }
}

TEST(CliBatchModes, UsageErrors) {
  const std::vector<BatchCase> cases = {
      {"unknown mode",
       {"batch", "FL", "--mode", "guess"},
       "license-number\n1\n",
       "",
       "zarn: bad value for --mode: 'guess' (calc, decode, verify, check or scan)\n",
       2},
      {"decode reads the number only",
       {"batch", "FL", "--mode", "decode"},
       "license-number,sex\n1,M\n",
       "",
       "zarn: the header names 'sex', and this mode reads license-number only\n",
       2},
      {"the number's column is needed",
       {"batch", "FL", "--mode", "verify"},
       "last-name\nSmith\n",
       "",
       "zarn: the header must name license-number\n",
       2},
      {"verify takes the entry's fields",
       {"batch", "FL", "--mode", "verify"},
       "license-number,shoe\n1,2\n",
       "",
       "zarn: the header names 'shoe', which is no field of Florida\n",
       2},
      {"a field named twice",
       {"batch", "FL", "--mode", "verify"},
       "sex,license-number,Sex\nM,1,F\n",
       "",
       "zarn: the header names sex twice\n",
       2},
      {"no Enter in a mode",
       {"batch", "FL", "--mode", "decode", "--enter", "sex"},
       "",
       "",
       "zarn: option --enter is for --mode calc only\n",
       2},
      {"decode of an entry that does not decode",
       {"batch", "MO", "--mode", "decode"},
       "",
       "",
       "zarn: Missouri numbers cannot be read back\n",
       2},
      {"check of a card",
       {"batch", "VS", "--mode", "check"},
       "",
       "",
       "zarn: no published licence number formats for Visa (check takes the 50 states, the District of "
       "Columbia "
       "and the 10 provinces)\n",
       2},
  };
  for (const BatchCase& c : cases) {
    const testing::CliRun run = RunCli(c.words, c.input);
    EXPECT_EQ(run.out, c.out) << c.name;
    EXPECT_EQ(run.err, c.err) << c.name;
    EXPECT_EQ(run.status, c.status) << c.name;
  }
}

TEST(CliBatchModes, ColumnsNoHeaderAndKeepRefused) {
  const std::vector<BatchCase> cases = {
      {"decode, refused rows kept with their reason",
       {"batch", "FL", "--mode", "decode", "--columns", "license-number", "--keep-refused"},
       "S530-475-60-255\n1,2\nX\n\xff\n",
       "license-number,last-name-code,first-names,middle-initials,birth-year,birth-month,birth-day,sex,"
       "unknown,"
       "reason,error\n"
       "S530-475-60-255,S530,JEAN;JOHN,P;Q,60,7,15,M,13,,\n"
       "1,,,,,,,,,,\"2 fields, 1 expected\"\n"
       "X,,,,,,,,,\"a Florida number has 12 or 13 letters and digits (1 letter and 11 or 12 digits), not "
       "1\",\n"
       "\xef\xbf\xbd,,,,,,,,,,license-number: byte 0xFF is not UTF-8 (use --raw for code page 437 bytes)\n",
       "zarn: line 2: 2 fields, --columns names 1\n"
       "zarn: line 4: license-number: byte 0xFF is not UTF-8 (use --raw for code page 437 bytes)\n",
       1},
      {"decode, JSON lines without a header line",
       {"batch", "FL", "--mode", "decode", "--columns", "license-number", "--keep-refused", "--format",
        "jsonl"},
       "S530-475-60-255\n1,2\n",
       "{\"line\":1,\"entry\":\"Florida\",\"code\":\"FL\",\"ok\":true,\"outcome\":\"decoded\","
       "\"license-number\":\"S530-475-60-255\",\"last-name-code\":\"S530\","
       "\"first-names\":[\"JEAN\",\"JOHN\"],\"middle-initials\":[\"P\",\"Q\"],\"birth-year\":\"60\","
       "\"birth-month\":7,\"birth-day\":15,\"sex\":\"M\",\"unknown\":[{\"position\":13,\"meaning\":"
       "\"overflow digit\",\"text\":\"\"}]}\n"
       "{\"line\":2,\"entry\":\"Florida\",\"code\":\"FL\",\"ok\":false,\"outcome\":\"bad-input\","
       "\"license-number\":\"1\",\"reason\":\"2 fields, 1 expected\"}\n",
       "zarn: line 2: 2 fields, --columns names 1\n",
       1},
      {"verify: the columns in any order, a refused row gives what it gave",
       {"batch", "FL", "--mode", "verify", "--columns", "license-number,last-name,first-name",
        "--keep-refused"},
       "S530-475-60-255,Smith,John\nS530-475-60-255,Smith\n\"unclosed\n",
       "license-number,last-name,first-name,computed,match,differs,error\n"
       "S530-475-60-255,Smith,John,INCOMPLETE,no,the fields give no number: INCOMPLETE,\n"
       "S530-475-60-255,Smith,,,,,\"2 fields, 3 expected\"\n"
       ",,,,,,a quoted field is not closed\n",
       "zarn: line 2: 2 fields, --columns names 3\nzarn: line 3: a quoted field is not closed\n",
       1},
      {"verify: a field that typing refuses",
       {"batch", "FL", "--mode", "verify", "--keep-refused", "--no-header"},
       "license-number,sex\nS530-475-60-255,MALESXY\n",
       "S530-475-60-255,MALESXY,,,,sex: the field takes at most 6 characters\n",
       "zarn: line 2: sex: the field takes at most 6 characters\n",
       1},
      {"check, a column named by its caption, on two threads",
       {"batch", "PA", "--mode", "check", "--columns", "License Number", "--keep-refused", "--jobs", "2"},
       "12345678\n1,2\n",
       "license-number,shape,fits,formats,error\n12345678,8 digits,yes,8 digits,\n1,,,,\"2 fields, 1 "
       "expected\"\n",
       "zarn: line 2: 2 fields, --columns names 1\n",
       1},
      {"check without a header line",
       {"batch", "PA", "--mode", "check", "--columns", "license-number", "--no-header"},
       "12345678\n",
       "12345678,8 digits,yes,8 digits\n",
       "",
       0},
      {"--columns that name no number",
       {"batch", "FL", "--mode", "verify", "--columns", "sex,last-name"},
       "M,Smith\n",
       "",
       "zarn: --columns must name license-number\n",
       2},
      {"--columns with a field the mode does not read",
       {"batch", "PA", "--mode", "check", "--columns", "sex"},
       "1\n",
       "",
       "zarn: --columns names 'sex', and this mode reads license-number only\n",
       2},
      {"--columns that name a field twice",
       {"batch", "FL", "--mode", "verify", "--columns", "license-number,sex,Sex"},
       "1\n",
       "",
       "zarn: --columns names sex twice\n",
       2},
      {"a bad --jobs",
       {"batch", "FL", "--mode", "decode", "--jobs", "0"},
       "",
       "",
       "zarn: bad value for --jobs: '0' (a number from 1 to 64)\n",
       2},
  };
  for (const BatchCase& c : cases) {
    const testing::CliRun run = RunCli(c.words, c.input);
    EXPECT_EQ(run.out, c.out) << c.name;
    EXPECT_EQ(run.err, c.err) << c.name;
    EXPECT_EQ(run.status, c.status) << c.name;
  }
}

// A file cut in two at a line end and run in pieces, the header left out,
// gives what the whole file gives, refused rows and all (what a run in
// pieces on several hosts relies on).
TEST(CliBatchModes, PiecesWithoutHeaderGiveWhatTheWholeFileGives) {
  const std::string head = "license-number\n";
  const std::string first = "S530-475-60-255\n1,2\nX\n";
  const std::string second = "J520-580-99-971\n\xff\n\"a, b\"\n";
  for (const std::string mode : {"decode", "check"}) {
    const testing::CliRun whole =
        RunCli({"batch", "FL", "--mode", mode, "--keep-refused"}, head + first + second);
    std::string pieces =
        RunCli({"batch", "FL", "--mode", mode, "--keep-refused", "--columns", "license-number"}, "").out;
    for (const std::string& part : {first, second}) {
      pieces += RunCli({"batch", "FL", "--mode", mode, "--keep-refused", "--columns", "license-number",
                        "--no-header"},
                       part)
                    .out;
    }
    EXPECT_EQ(whole.status, 1) << mode;
    EXPECT_EQ(std::count(whole.out.begin(), whole.out.end(), '\n'), 7) << mode;
    EXPECT_EQ(pieces, whole.out) << mode;
  }
}

}  // namespace
}  // namespace zarn
