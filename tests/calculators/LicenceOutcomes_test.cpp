// The licence-number computations as functions of typed input: each gives
// its number or the outcome that says why there is none, and the screen's
// compute step shows exactly that.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "calculators/BirthDate.h"
#include "calculators/CaliforniaCalculator.h"
#include "calculators/ColoradoCalculator.h"
#include "calculators/MissouriCalculator.h"
#include "calculators/NevadaCalculator.h"
#include "calculators/NewHampshireCalculator.h"
#include "calculators/Person.h"
#include "calculators/Sex.h"
#include "calculators/SoundexDateCalculator.h"
#include "calculators/ThreeStateCalculator.h"
#include "calculators/WashingtonCalculator.h"
#include "compute/EntryTable.h"
#include "compute/MemoryForm.h"
#include "compute/OutcomeMarker.h"
#include "tests/ScratchDir.h"

namespace zarn {
namespace {

const std::filesystem::path kShippedData = std::filesystem::path(ZARN_SOURCE_DIR) / "data";
const std::string kSquare(1, static_cast<char>(254));

struct LicenceCase {
  const char* what;
  Person person;
  Outcome outcome;
  std::string number;  // when Computed
};

void ExpectResult(const LicenceResult& got, const LicenceCase& c) {
  EXPECT_EQ(got.outcome, c.outcome) << c.what << ": " << OutcomeName(got.outcome);
  EXPECT_EQ(std::string(got.View()), c.outcome == Outcome::Computed ? c.number : "") << c.what;
}

const Person kSmith{"SMITH", "JOHN", "Q", {7, 15, 60}, Sex::Male};

Person With(Person p, BirthDate birth) {
  p.birth = birth;
  return p;
}

TEST(BirthDateOfAField, ReadsTheAcceptedTextAndKnowsWhichDatesNameADay) {
  const BirthDate date = ReadBirthDate("07/15/60");
  EXPECT_EQ(date.month, 7);
  EXPECT_EQ(date.day, 15);
  EXPECT_EQ(date.year, 60);
  struct Case {
    BirthDate date;
    bool namesADay;
  };
  const Case cases[] = {{{7, 15, 60}, true},  {{2, 29, 61}, true},  {{12, 31, 0}, true},
                        {{1, 1, 99}, true},   {{0, 15, 60}, false}, {{13, 1, 60}, false},
                        {{2, 30, 60}, false}, {{4, 31, 60}, false}, {{1, 0, 60}, false},
                        {{1, 32, 60}, false}, {{1, 1, 100}, false}, {{1, 1, -1}, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(NamesADay(c.date), c.namesADay) << c.date.month << "/" << c.date.day << "/" << c.date.year;
  }
  EXPECT_EQ(ReadSex("F"), Sex::Female);
  EXPECT_EQ(ReadSex("FEMALE"), Sex::Female);
  EXPECT_EQ(ReadSex("M"), Sex::Male);
  EXPECT_EQ(ReadSex(""), Sex::Male);
  EXPECT_EQ(ReadSex("f"), Sex::Male);  // the form has put it in capitals before
}

TEST(SoundexDateNumber, GivesTheNumberOrWhyNot) {
  Person mary{"SMITH", "MARY", "", {12, 31, 99}, Sex::Female};
  const std::string squares = kSquare + kSquare;
  struct Case {
    const char* datFile;
    LicenceCase c;
  };
  const Case cases[] = {
      {"FL.DAT", {"Florida", kSmith, Outcome::Computed, "S530-475-60-255"}},
      {"WI.DAT", {"Wisconsin", kSmith, Outcome::Computed, "S530-4756-0255-" + squares}},
      {"IL.DAT", {"Illinois", kSmith, Outcome::Computed, "S530-4756-0201-" + squares}},
      {"FL.DAT", {"Florida, female", mary, Outcome::Computed, "S530-580-99-971"}},
      {"IL.DAT", {"Illinois, female", mary, Outcome::Computed, "S530-5809-9972-" + squares}},
      {"FL.DAT", {"no last name", {"", "JOHN", "", {7, 15, 60}}, Outcome::Incomplete, ""}},
      {"WI.DAT", {"no first name", {"SMITH", "", "", {7, 15, 60}}, Outcome::Incomplete, ""}},
      {"FL.DAT", {"30 February", With(kSmith, {2, 30, 60}), Outcome::InvalidDate, ""}},
      {"IL.DAT", {"month 13", With(kSmith, {13, 1, 60}), Outcome::InvalidDate, ""}},
  };
  for (const Case& c : cases)
    ExpectResult(SoundexDateNumber(SoundexDateRulesFor(c.datFile), c.c.person), c.c);
}

TEST(ThreeStateNumber, GivesTheNumberOrWhyNot) {
  ThreeStateCalculator calculator(*FindEntry("Maryland"), kShippedData.string());
  MemoryForm form("Maryland");
  ASSERT_TRUE(calculator.Setup(form));
  const LicenceCase cases[] = {
      {"with a middle name",
       {"SMITH", "JOHN", "WILLIAM", {7, 15, 60}},
       Outcome::Computed,
       "S-530-429-887-559"},
      {"no last name", {"", "JOHN", "WILLIAM", {7, 15, 60}}, Outcome::Incomplete, ""},
      {"no first name", {"SMITH", "", "WILLIAM", {7, 15, 60}}, Outcome::Incomplete, ""},
      {"a day the table has no code for", {"SMITH", "JOHN", "", {2, 30, 60}}, Outcome::InvalidDate, ""},
      {"month 0", {"SMITH", "JOHN", "", {0, 15, 60}}, Outcome::InvalidDate, ""},
  };
  for (const LicenceCase& c : cases) {
    int error = -1;
    ExpectResult(calculator.Number(c.person, error), c);
    EXPECT_EQ(error, 0) << c.what;
  }
}

TEST(ThreeStateNumber, ANameListThatCannotBeReadIsADataFileError) {
  testing::ScratchDir dir;
  std::filesystem::copy_file(kShippedData / kMonthDayFile, dir.Path() / kMonthDayFile);
  ThreeStateCalculator calculator(*FindEntry("Michigan"), dir.Path().string());
  MemoryForm form("Michigan");
  ASSERT_TRUE(calculator.Setup(form));
  int error = 0;
  const LicenceResult result = calculator.Number(kSmith, error);
  EXPECT_EQ(result.outcome, Outcome::DataFileError);
  EXPECT_EQ(error, ENOENT);
  EXPECT_TRUE(result.View().empty());
}

TEST(MissouriNumber, GivesTheNumberOrWhyNot) {
  MissouriCalculator calculator(*FindEntry("Missouri"));  // no set-up: the number fills its table
  Person female = kSmith;
  female.sex = Sex::Female;
  const LicenceCase cases[] = {
      {"female", female, Outcome::Computed, "S133-4687-5731-4472"},
      {"no first name", {"SMITH", "", "Q", {7, 15, 60}}, Outcome::Incomplete, ""},
      {"no last name", {"", "JOHN", "Q", {7, 15, 60}}, Outcome::Incomplete, ""},
      {"31 April", With(kSmith, {4, 31, 60}), Outcome::InvalidDate, ""},
  };
  for (const LicenceCase& c : cases) ExpectResult(calculator.Number(c.person), c);
}

TEST(NewHampshireLicence, GivesTheNumberOrWhyNot) {
  const LicenceCase cases[] = {
      {"a number", {"SMITH", "JOHN", "", {7, 15, 60}}, Outcome::Computed, "07SHJ6015" + kSquare},
      {"one-letter name, early date", {"O", "ANN", "", {1, 2, 3}}, Outcome::Computed, "01OOA0302" + kSquare},
      {"no first name", {"SMITH", "", "", {7, 15, 60}}, Outcome::Incomplete, ""},
      {"day 0", {"SMITH", "JOHN", "", {7, 0, 60}}, Outcome::InvalidDate, ""},
  };
  for (const LicenceCase& c : cases) ExpectResult(NewHampshireLicence(c.person), c);
}

TEST(WashingtonNumber, EncodesWithOnlyTheDateRequiredAndDecodesTheDate) {
  const WashingtonCalculator calculator;
  const std::string square = "\xFE";
  const LicenceCase cases[] = {
      {"a number", kSmith, Outcome::Computed, "SMITHJQ40" + square + "MN"},
      {"a short name, no initials", {"LI", "", "", {1, 5, 95}}, Outcome::Computed, "LI*** 5" + square + "BE"},
      {"no name at all", {"", "", "", {1, 1, 0}}, Outcome::Computed, "*****00" + square + "BA"},
      {"30 February", With(kSmith, {2, 30, 60}), Outcome::InvalidDate, ""},
  };
  for (const LicenceCase& c : cases) ExpectResult(calculator.Number(c.person), c);

  struct Decode {
    std::string licence;
    Outcome outcome;
    std::string date;
  };
  const Decode decodes[] = {
      {"SMITHJQ40" + square + "MN", Outcome::Computed, "07/15/60"},
      {"LI*** 5" + square + "BE", Outcome::Computed, "01/ 5/95"},
      {"SMITHJQ40" + square + "XN", Outcome::BadLicence, ""},  // X is no month code
      {"SMITHJQ40" + square + "M1", Outcome::Computed, "07/21/60"},
      {"SMITHJQ40" + square + "MV", Outcome::BadLicence, ""},  // V is no day code
      {"ABC", Outcome::BadLicence, ""},
      {"", Outcome::BadLicence, ""},
  };
  for (const Decode& d : decodes) {
    const LicenceResult got = calculator.BirthDateOf(d.licence);
    EXPECT_EQ(got.outcome, d.outcome) << d.licence;
    EXPECT_EQ(std::string(got.View()), d.date) << d.licence;
  }
}

TEST(ColoradoYears, GiveTheYearOrTheLetterOrWhyNot) {
  const ColoradoCalculator calculator;
  struct Case {
    std::string text;
    Outcome outcome;
    std::string result;
  };
  const Case licences[] = {{"A123456", Outcome::Computed, "1981"},
                           {"D", Outcome::Computed, "1984"},
                           {"Y9", Outcome::Computed, "1994"},
                           {"M123456", Outcome::Unavailable, ""},
                           {"P", Outcome::Unavailable, ""},
                           {"I123456", Outcome::Unknown, ""},
                           {"", Outcome::Unknown, ""},
                           {"1", Outcome::Unknown, ""}};
  for (const Case& c : licences) {
    const LicenceResult got = calculator.IssueYearOf(c.text);
    EXPECT_EQ(got.outcome, c.outcome) << c.text;
    EXPECT_EQ(std::string(got.View()), c.result) << c.text;
  }
  const Case years[] = {{"1981", Outcome::Computed, "Annnnnn"}, {"1993", Outcome::Computed, "Unnnnnn"},
                        {"1994", Outcome::Computed, "Ynnnnnn"}, {"1980", Outcome::Unavailable, ""},
                        {"1995", Outcome::Unavailable, ""},     {"", Outcome::Unavailable, ""},
                        {" 1990", Outcome::Unavailable, ""},    {"199", Outcome::Unknown, ""},
                        {"1990X", Outcome::Unknown, ""}};
  for (const Case& c : years) {
    const LicenceResult got = calculator.LicenceOfYear(c.text);
    EXPECT_EQ(got.outcome, c.outcome) << c.text;
    EXPECT_EQ(std::string(got.View()), c.result) << c.text;
  }
}

TEST(CaliforniaSeries, FindsTheFirstRecordThatHoldsTheNumber) {
  std::vector<SeriesRecord> table;
  ASSERT_EQ(ParseSeriesTable("A0000000 A4999999 01/01/80 12/31/80\r\n"
                             "\r\n"
                             "A0000000 B9999999 01/01/81 12/31/81\r\n",
                             table),
            0);
  struct Case {
    std::string licence;
    Outcome outcome;
    const SeriesRecord* record;
  };
  const Case cases[] = {{"A1", Outcome::Computed, &table[0]},       {"A5", Outcome::Computed, &table[2]},
                        {"B9999999", Outcome::Computed, &table[2]}, {"B99999990", Outcome::NotFound, nullptr},
                        {"A", Outcome::NotFound, nullptr},          {"", Outcome::NotFound, nullptr}};
  for (const Case& c : cases) {
    const SeriesLookup got = FindSeries(table, c.licence);
    EXPECT_EQ(got.outcome, c.outcome) << c.licence;
    EXPECT_EQ(got.record, c.record) << c.licence;
  }
  EXPECT_EQ(FindSeries({}, "A1").outcome, Outcome::NotFound);
}

TEST(NevadaLicence, EncodesOrSaysWhichInputItCannotUse) {
  struct Case {
    std::string ssn;
    std::string year;
    Outcome outcome;
    std::string shownSsn;
    std::string shownYear;
    std::string licence;
  };
  const Case cases[] = {
      {"234567890", "55", Outcome::Computed, "234-56-7890", "1955", "306913578155"},
      {"234-56-7890", "1955", Outcome::Computed, "234-56-7890", "1955", "306913578155"},
      {"234567890", "1949", Outcome::Computed, "234-56-7890", "1949", "306913578049"},
      {"12345678", "1955", Outcome::InvalidSsn, "12345678", "1955", ""},
      {"23456789X", "1955", Outcome::InvalidSsn, "234-56-789X", "1955", ""},
      {"2345-67890", "1955", Outcome::InvalidSsn, "2345-67890", "1955", ""},
      {"234-5-67890", "1955", Outcome::InvalidSsn, "234-5-67890", "1955", ""},
      {"650123456", "1955", Outcome::InvalidSsn, "650-12-3456", "1955", ""},
      {"729123456", "1955", Outcome::InvalidSsn, "729-12-3456", "1955", ""},
      {"234567890", "955", Outcome::InvalidYear, "234-56-7890", "955", ""},
      {"234567890", "5X", Outcome::InvalidYear, "234-56-7890", "195X", ""},
      {"234567890", "", Outcome::InvalidYear, "234-56-7890", "", ""},
  };
  for (const Case& c : cases) {
    const NevadaLicence got = NevadaLicenceOf(c.ssn, c.year);
    EXPECT_EQ(got.outcome, c.outcome) << c.ssn << " " << c.year;
    EXPECT_EQ(got.ssn, c.shownSsn) << c.ssn;
    EXPECT_EQ(got.year, c.shownYear) << c.year;
    EXPECT_EQ(got.licence, c.licence) << c.ssn << " " << c.year;
  }
}

TEST(NevadaLicence, DecodesOrRefusesANumberNoSsnGives) {
  struct Case {
    std::string licence;
    Outcome outcome;
    std::string ssn;
    std::string year;
  };
  const Case cases[] = {
      {"306913578155", Outcome::Computed, "234-56-7890", "1955"},
      {"306913578049", Outcome::Computed, "234-56-7890", "1949"},
      {"", Outcome::Rejected, "", ""},
      {"1234", Outcome::BadLicence, "", ""},
      {"25691357815X", Outcome::BadLicence, "", ""},
      {"256913578155", Outcome::BadLicence, "", ""},
      {"416913578155", Outcome::BadLicence, "", ""},
  };
  for (const Case& c : cases) {
    const NevadaBirth got = NevadaBirthOf(c.licence);
    EXPECT_EQ(got.outcome, c.outcome) << c.licence;
    EXPECT_EQ(got.ssn, c.ssn) << c.licence;
    EXPECT_EQ(got.year, c.year) << c.licence;
  }
}

// The screen of each name-and-birth-date entry, given random fields, shows
// what the typed computation gives for the fields as it read them: the
// number, or the marker of the outcome it recorded.
TEST(LicenceScreens, ShowWhatTheTypedComputationGives) {
  const std::vector<std::string> pool = {"SMITH",    "O",        "JOHN",   "Q", "",  "07/15/60", "071560",
                                         "02/30/60", "13/01/60", "1/1/60", "F", "M", "mary",     "12-31-99"};
  std::mt19937 rng(7);
  const auto pick = [&] { return pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(rng)]; };
  for (const char* name : {"Florida", "Wisconsin", "Illinois", "Missouri"}) {
    SCOPED_TRACE(name);
    const Entry& entry = *FindEntry(name);
    SoundexDateCalculator soundex(entry);
    MissouriCalculator missouri(entry);
    Calculator& calculator = entry.datFile == std::string("MO.DAT") ? static_cast<Calculator&>(missouri)
                                                                    : static_cast<Calculator&>(soundex);
    MemoryForm setUp(name);
    ASSERT_TRUE(calculator.Setup(setUp));
    for (int run = 0; run < 200; ++run) {
      MemoryForm form = setUp;
      for (int i = 0; i < 5; ++i) form.SetText(i, pick());
      form.SetFocus(4);
      ASSERT_TRUE(calculator.Compute(form));
      const Person person{form.Text(0), form.Text(1), form.Text(2), ReadBirthDate(form.Text(3)),
                          ReadSex(form.Text(4))};
      if (form.LastOutcome() == Outcome::Computed) {
        const LicenceResult typed = entry.datFile == std::string("MO.DAT")
                                        ? missouri.Number(person)
                                        : SoundexDateNumber(SoundexDateRulesFor(entry.datFile), person);
        EXPECT_EQ(typed.outcome, Outcome::Computed);
        EXPECT_EQ(form.Text(5), typed.View());
        EXPECT_EQ(form.Text(4), SexText(person.sex));
        EXPECT_EQ(form.Bells(), 0);
      } else {
        // These screens show every refusal as incomplete input, with the bell.
        EXPECT_TRUE(form.LastOutcome() == Outcome::Incomplete || form.LastOutcome() == Outcome::InvalidDate)
            << OutcomeName(form.LastOutcome());
        EXPECT_EQ(form.Text(5), "INCOMPLETE");
        EXPECT_EQ(form.Bells(), 1);
      }
    }
  }
}

}  // namespace
}  // namespace zarn
