#include "validators/SinValidator.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <string_view>

#include "compute/MemoryForm.h"
#include "tests/CalculatorHarness.h"
#include "validators/SinCheckDigit.h"

namespace zarn {
namespace {

constexpr int kNumber = SinValidator::kNumberField;
constexpr int kResult = SinValidator::kResultField;
constexpr const char* kEntry = "Social Insurance Number (Canada)";

struct RunResult {
  std::string number;
  std::string result;
  int bells = 0;
  int focus = kNoField;
};

// Sets the validator up as the selection list would, types the number and
// presses Enter with the focus in focusField.
RunResult RunSin(const std::string& input, int focusField = kResult) {
  MemoryForm form(kEntry);
  SinValidator validator;
  EXPECT_TRUE(validator.Setup(form));
  form.SetText(kNumber, input);
  form.SetFocus(focusField);
  EXPECT_TRUE(validator.Compute(form));
  return {form.Text(kNumber), form.Text(kResult), form.Bells(), form.FocusedField()};
}

// The Luhn check over nine digits written out digit by digit: the digits at
// the even positions are doubled one at a time and folded below 10.
bool ReferenceSinPasses(const std::string& nine) {
  int sum = 0;
  for (int i = 0; i < 9; ++i) {
    int d = nine[static_cast<std::size_t>(i)] - '0';
    if (i % 2 == 1) {
      d *= 2;
      if (d > 9) d -= 9;
    }
    sum += d;
  }
  return sum % 10 == 0;
}

TEST(SinValidatorSetup, LaysOutTheForm) {
  MemoryForm form(kEntry);
  SinValidator validator;
  ASSERT_TRUE(validator.Setup(form));

  const testing::ExpectedScreen screen{
      .help = "SI.HLP",
      .title = kEntry,
      .layout = {.rows = {{kNumber, "Social Insurance Number:", 12}, {kResult, "Checksum Validation:", 6}},
                 .instructionsTop = 12,
                 .instructionsHeight = 4,
                 .instructions = " Enter a Canadial Social Insurance Number to perform checksum\n"
                                 " validation."},
      .focus = kNumber};
  testing::ExpectLayoutTable(SinValidator::Layout(), screen.layout);
  testing::ExpectFormLayout(validator, form, screen);
}

TEST(SinValidator, LayoutsCharactersAndCheckDigit) {
  struct Case {
    std::string input;
    std::string wantNumber;
    std::string wantResult;
  };
  const Case cases[] = {
      // Nine characters are rewritten ddd-ddd-ddd; eleven are taken as typed.
      {"046454286", "046-454-286", "PASSED"},
      {"046-454-286", "046-454-286", "PASSED"},
      {"123456782", "123-456-782", "PASSED"},
      {"123-456-782", "123-456-782", "PASSED"},
      {"046454287", "046-454-287", "FAILED"},
      {"123-456-789", "123-456-789", "FAILED"},
      // Eleven characters hold a dash or slash at the 4th and 8th place.
      {"04694549286", "04694549286", "BAD #"},
      {"046/454/286", "046/454/286", "PASSED"},
      {"046-454/286", "046-454/286", "PASSED"},
      // Other lengths.
      {"", "", "BAD #"},
      {"04645428", "04645428", "BAD #"},
      {"0464542861", "0464542861", "BAD #"},
      {"046-454-2866", "046-454-2866", "BAD #"},
      {"046-454-28", "046-454-28", "BAD #"},
      // Spaces are not delimiters on this screen.
      {"046 454 286", "046 454 286", "BAD #"},
      {"046-454 286", "046-454 286", "BAD #"},
      // Nine characters are rewritten before the characters are looked at.
      {"04645428X", "046-454-28X", "BAD #"},
      {"04 454286", "04 -454-286", "BAD #"},
      {"a46454286", "a46-454-286", "BAD #"},
      {"046.454.286", "046.454.286", "BAD #"},
      {"046:454:286", "046:454:286", "BAD #"},
      {"046-454-28\xFE", "046-454-28\xFE", "BAD #"},
      {std::string("046-454-28\0", 11), std::string("046-454-28\0", 11), "BAD #"},
      {"046\x80"
       "454-286",
       "046\x80"
       "454-286",
       "BAD #"},
      // A total that is a multiple of 10 calls for the check digit 0.
      {"046454260", "046-454-260", "PASSED"},
      {"046-454-261", "046-454-261", "FAILED"},
      // A dash or slash in place of a digit would have the check run on
      // another number (one with a 0 there, and in the even group one cut
      // short), so it is refused wherever it stands.
      {"046-454-26/", "046-454-26/", "BAD #"},
      {"046-454-26-", "046-454-26-", "BAD #"},
      {"/46-454-286", "/46-454-286", "BAD #"},
      {"046-454-/86", "046-454-/86", "BAD #"},
      {"0/6-454-287", "0/6-454-287", "BAD #"},
      {"0/6-454-286", "0/6-454-286", "BAD #"},
      {"0-6-454-284", "0-6-454-284", "BAD #"},
  };
  for (const Case& c : cases) {
    const RunResult got = RunSin(c.input);
    EXPECT_EQ(got.number, c.wantNumber) << "[" << c.input << "]";
    EXPECT_EQ(got.result, c.wantResult) << "[" << c.input << "]";
    const bool bad = c.wantResult == "BAD #";
    EXPECT_EQ(got.bells, bad ? 1 : 0) << "[" << c.input << "]";
    EXPECT_EQ(got.focus, bad ? kNumber : kResult) << "[" << c.input << "]";
  }
}

// An entry is checked only when its digits stand at characters 1-3, 5-7
// and 9-11 and a dash or slash at 4 and 8; nine digits are rewritten so.
TEST(SinValidator, GroupedEntriesMustHoldTheirLayoutExactly) {
  struct Case {
    std::string input;
    std::string wantNumber;
    std::string wantResult;
  };
  const Case cases[] = {
      {"046-454-286", "046-454-286", "PASSED"},  {"046/454/286", "046/454/286", "PASSED"},
      {"046-454/286", "046-454/286", "PASSED"},  {"046454286", "046-454-286", "PASSED"},
      {"04604540286", "04604540286", "BAD #"},  // digits where the delimiters belong
      {"0460-454-28", "0460-454-28", "BAD #"},  // delimiters one place off
      {"04-6454-286", "04-6454-286", "BAD #"},   {"046-45-4286", "046-45-4286", "BAD #"},
      {"046--54-286", "046--54-286", "BAD #"},  // a dash where a digit belongs
      {"046-454--86", "046-454--86", "BAD #"},   {"046-454-28", "046-454-28", "BAD #"},  // too short
      {"046-454-2866", "046-454-2866", "BAD #"},                                         // too long
      {"04-454-28", "04--454--28", "BAD #"},    // nine characters with a dash
      {"046 454 286", "046 454 286", "BAD #"},  // blanks are no delimiters here
  };
  for (const Case& c : cases) {
    const RunResult got = RunSin(c.input);
    EXPECT_EQ(got.number, c.wantNumber) << "[" << c.input << "]";
    EXPECT_EQ(got.result, c.wantResult) << "[" << c.input << "]";
    const bool bad = c.wantResult == "BAD #";
    EXPECT_EQ(got.bells, bad ? 1 : 0) << "[" << c.input << "]";
    EXPECT_EQ(got.focus, bad ? kNumber : kResult) << "[" << c.input << "]";
  }
}

TEST(SinValidator, ChangingAnyOneDigitOfAValidNumberFails) {
  for (const std::string valid : {"046454286", "123456782", "046454260"}) {
    ASSERT_EQ(RunSin(valid).result, "PASSED") << valid;
    for (std::size_t i = 0; i < valid.size(); ++i) {
      for (int step = 1; step <= 9; ++step) {
        std::string changed = valid;
        changed[i] = static_cast<char>('0' + (valid[i] - '0' + step) % 10);
        EXPECT_EQ(RunSin(changed).result, "FAILED") << changed;
      }
    }
  }
}

TEST(SinValidator, RunsDoNotDependOnEarlierRuns) {
  MemoryForm form(kEntry);
  SinValidator validator;
  validator.Setup(form);
  struct Step {
    const char* input;  // null: run again on what the field holds
    const char* wantNumber;
    const char* wantResult;
  };
  const Step steps[] = {
      {"046454287", "046-454-287", "FAILED"},   {nullptr, "046-454-287", "FAILED"},
      {"046454286", "046-454-286", "PASSED"},   {nullptr, "046-454-286", "PASSED"},
      {"04645428X", "046-454-28X", "BAD #"},    {nullptr, "046-454-28X", "BAD #"},
      {"123-456-782", "123-456-782", "PASSED"},
  };
  for (const Step& s : steps) {
    if (s.input != nullptr) form.SetText(kNumber, s.input);
    ASSERT_TRUE(validator.Compute(form));
    EXPECT_EQ(form.Text(kNumber), s.wantNumber);
    EXPECT_EQ(form.Text(kResult), s.wantResult) << (s.input ? s.input : "(again)");
  }
  EXPECT_EQ(form.Bells(), 2);
}

TEST(SinValidator, AgreesWithAReferenceOnRandomNumbers) {
  std::mt19937 rng(99);
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> delimiter(0, 2);
  int passed = 0;
  for (int round = 0; round < 4000; ++round) {
    std::string nine;
    for (int i = 0; i < 9; ++i) nine += static_cast<char>('0' + digit(rng));
    const std::string want = ReferenceSinPasses(nine) ? "PASSED" : "FAILED";
    passed += want == "PASSED";
    ASSERT_EQ(RunSin(nine).result, want) << nine;
    // The same digits in the grouped form, with dashes or slashes.
    std::string grouped = nine.substr(0, 3) + "-/"[delimiter(rng) % 2] + nine.substr(3, 3) +
                          "-/"[delimiter(rng) % 2] + nine.substr(6, 3);
    ASSERT_EQ(RunSin(grouped).result, want) << grouped;
  }
  EXPECT_GT(passed, 0);
}

TEST(SinValidator, AnyBytesGiveAnOutcomeAndNineAreAlwaysRewritten) {
  std::mt19937 rng(4242);
  std::uniform_int_distribution<int> lengthDist(0, 14);
  std::uniform_int_distribution<int> byteDist(0, 255);
  for (int round = 0; round < 3000; ++round) {
    std::string input(static_cast<std::size_t>(lengthDist(rng)), '\0');
    for (char& c : input) {
      const int b = byteDist(rng);
      c = b < 160 ? static_cast<char>('0' + b % 10) : b < 200 ? "-/ "[b % 3] : static_cast<char>(b);
    }
    const RunResult got = RunSin(input);
    ASSERT_TRUE(got.result == "PASSED" || got.result == "FAILED" || got.result == "BAD #");
    ASSERT_EQ(got.bells, got.result == "BAD #" ? 1 : 0);
    if (input.size() == 9) {
      ASSERT_EQ(got.number, input.substr(0, 3) + "-" + input.substr(3, 3) + "-" + input.substr(6));
    } else {
      ASSERT_EQ(got.number, input);
      if (input.size() != 11) {
        ASSERT_EQ(got.result, "BAD #");
      }
    }
  }
}

TEST(SinCheckDigit, EvenGroupIsReadAsOneNumber) {
  const struct {
    const char* group;
    int16_t value;
  } cases[] = {
      {"4448", 4448}, {"0123", 123}, {"9999", 9999},  {"0000", 0}, {"-448", 448},
      {"--12", 0},    {"12-3", 12},  {"/444", 0},     {"4/44", 4}, {"444/", 444},
      {"", 0},        {"-", 0},      {"12345", 1234},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadEvenGroup(c.group), c.value) << c.group;
}

TEST(SinCheckDigit, ExpectedCheckDigits) {
  const struct {
    const char* digits;
    int16_t want;
  } cases[] = {
      {"046454286", 6}, {"04645428", 6},  {"123456782", 2}, {"046454260", 0},
      {"999999999", 8}, {"000000000", 0}, {"/////////", 0}, {"0", 0},
      {"", 0},          {"1", 9},         {"05", 9},        {"0/6454287", 7},
  };
  for (const auto& c : cases) EXPECT_EQ(SinExpectedCheckDigit(c.digits), c.want) << c.digits;
}

// The even group and the check digit worked out as the rule reads, one
// step at a time: the group read character by character, its double
// written out in five decimal places, each place added.
int ReferenceEvenGroup(std::string_view group) {
  group = group.substr(0, 4);
  std::size_t i = !group.empty() && group[0] == '-' ? 1 : 0;
  int value = 0;
  while (i < group.size() && group[i] >= '0' && group[i] <= '9') value = value * 10 + (group[i++] - '0');
  return value;
}

int ReferenceExpectedCheckDigit(std::string_view digits) {
  const auto at = [&](std::size_t position) {
    return position >= 1 && position <= digits.size() ? digits[position - 1] : ' ';
  };
  const std::string even = {at(2), at(4), at(6), at(8)};
  char places[8];
  std::snprintf(places, sizeof places, "%05d", 2 * ReferenceEvenGroup(even));
  int total = 0;
  for (int p = 0; p < 5; ++p) total += places[p] - '0';
  for (std::size_t position : {1, 3, 5, 7}) {
    const char c = at(position);
    total += c >= '0' && c <= '9' ? c - '0' : 0;
  }
  return (10 - total % 10) % 10;
}

TEST(SinCheckDigit, AgreesWithTheRuleOnRandomTexts) {
  // Every length up to eleven, of digits, the delimiters and other bytes.
  std::mt19937 rng(314);
  const std::string alphabet = "0123456789-/ x\x80";
  for (int round = 0; round < 200000; ++round) {
    std::string text(rng() % 12, ' ');
    for (char& c : text)
      c = round % 4 == 0 ? alphabet[rng() % alphabet.size()] : static_cast<char>('0' + rng() % 10);
    ASSERT_EQ(SinExpectedCheckDigit(text), ReferenceExpectedCheckDigit(text)) << text;
    ASSERT_EQ(ReadEvenGroup(text), ReferenceEvenGroup(text)) << text;
  }
}

}  // namespace
}  // namespace zarn
