// The licence check of barcode payloads: a consistent card of each entry
// whose number carries its holder (the nine that compute it from names and
// birth date, Colorado's year of issue, Nevada's year of birth and SSN),
// one whose numbers carry nothing of the holder, then altered copies, each
// with the verdict that the alteration makes and the check and part it
// names. The numbers are those the calculators give for the holders.
#include <gtest/gtest.h>
#include <zarn/zarn.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/ScratchDir.h"
#include "tests/validators/PayloadFixtures.h"

namespace zarn {
namespace {

const std::string kData = std::string(ZARN_SOURCE_DIR) + "/data";

// A card of version 09, its dates written month first as US cards write them.
struct Card {
  std::string iin;
  std::string number;
  std::string last, first, middle;
  std::string birth;  // MMDDCCYY
  std::string sex;    // DBC: 1 male, 2 female
  std::string issue = "01022015";
  std::string expiry = "01022023";
  std::string jurisdiction = {};  // DAJ
  std::vector<std::string> more = {};
};

std::string PayloadText(const Card& card) {
  std::vector<std::string> elements;
  const auto add = [&](const char* id, const std::string& value) {
    if (!value.empty()) elements.push_back(id + value);
  };
  add("DAQ", card.number);
  add("DCS", card.last);
  add("DAC", card.first);
  add("DAD", card.middle);
  add("DBB", card.birth);
  add("DBC", card.sex);
  add("DBD", card.issue);
  add("DBA", card.expiry);
  add("DAJ", card.jurisdiction);
  for (const std::string& element : card.more) elements.push_back(element);
  return testing::MakePayload("ANSI ", card.iin, 9, 0, {{"DL", elements}});
}

const Card kFlorida{"636010", "S530-461-60-255-0", "SMITH",    "JOHN", "A", "07151960",
                    "1",      "01022015",          "07152023", "FL"};

const ScanCheck* FindCheck(const LicenceCheck& check, const std::string& name) {
  for (const ScanCheck& c : check.checks) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

LicenceChecker& SharedChecker() {
  static LicenceChecker checker(kData, Options{TextEncoding::Cp437});
  return checker;
}

LicenceCheck Check(const Card& card) {
  const Payload payload = ParsePayload(PayloadText(card));
  EXPECT_TRUE(payload.Ok()) << payload.error;
  return SharedChecker().Check(payload);
}

std::string Describe(const LicenceCheck& check) {
  std::string text = std::string(ScanVerdictName(check.verdict)) + ": " + check.reason;
  for (const ScanCheck& c : check.checks)
    text += "\n  " + c.name + " " + ScanVerdictName(c.verdict) + " " + c.reason;
  return text;
}

TEST(LicenceChecker, ReadsItsTablesFromTheShippedData) {
  ASSERT_TRUE(SharedChecker().Ready()) << SharedChecker().FileErrorMessage();
}

struct ConsistentCase {
  const char* entry;
  const char* jurisdiction;
  Card card;
  std::vector<std::string> holderChecks;  // the checks that compare the number with the holder
};

TEST(LicenceChecker, ACardOfEachEntryThatCarriesItsHolderIsConsistent) {
  const ConsistentCase cases[] = {
      {"FL", "Florida", kFlorida, {"holder"}},
      {"WI", "Wisconsin", {"636031", "J520-5918-5971-07", "JONES", "MARY", "K", "12311985", "2"}, {"holder"}},
      {"IL",
       "Illinois",
       {"636035", "O165-6607-2079", "OBRIEN", "PATRICK", "NONE", "03171972", "1"},
       {"holder"}},
      {"MO",
       "Missouri",
       {"636030", "M944-0075-3178-220", "MILLER", "SUSAN", "K", "03151971", "2"},
       {"holder"}},
      {"MD",
       "Maryland",
       {"636003", "S-530-745-367-528", "SMITH", "ROBERT", "JAMES", "07041976", "1"},
       {"holder"}},
      {"MI",
       "Michigan",
       {"636032", "J 520 067 585 156", "JONES", "ANN", "MARIE", "02291948", "2"},
       {"holder"}},
      {"MN",
       "Minnesota",
       {"636038", "A536234497851", "ANDERSON", "ERIC", "LEE", "11051990", "1"},
       {"holder"}},
      {"NH", "New Hampshire", {"636039", "01SHJ60021", "SMITH", "JOHN", "", "01021960", "1"}, {"holder"}},
      {"WA", "Washington", {"636045", "DOE**JQ357KP", "DOE", "JANE", "QUINN", "05171965", "2"}, {"holder"}},
      {"CO",
       "Colorado",
       {"636020", "K123456", "BROWN", "AL", "", "04041960", "1", "03151990", "03151995", "CO"},
       {"year of issue"}},
      {"NV",
       "Nevada",
       {"636049",
        "306913578155",
        "GREEN",
        "ANN",
        "",
        "09091955",
        "2",
        "01022015",
        "09092023",
        "NV",
        {"DBK234567890"}},
       {"year of birth", "social security number"}},
  };
  for (const ConsistentCase& c : cases) {
    SCOPED_TRACE(c.entry);
    const LicenceCheck check = Check(c.card);
    EXPECT_EQ(check.entry, c.entry);
    EXPECT_EQ(check.jurisdiction, c.jurisdiction);
    EXPECT_EQ(check.verdict, ScanVerdict::Consistent) << Describe(check);
    EXPECT_EQ(check.reason, "");
    for (const std::string& name : c.holderChecks) {
      const ScanCheck* holder = FindCheck(check, name);
      ASSERT_NE(holder, nullptr) << name;
      EXPECT_EQ(holder->verdict, ScanVerdict::Consistent) << name;
      EXPECT_FALSE(holder->parts.empty()) << name;
    }
    for (const char* name : {"formats", "birth date", "issue date", "expiry date"}) {
      const ScanCheck* other = FindCheck(check, name);
      ASSERT_NE(other, nullptr) << name;
      EXPECT_EQ(other->verdict, ScanVerdict::Consistent) << name << ": " << other->reason;
    }
  }
}

TEST(LicenceChecker, TheHolderCheckComparesTheNumberPartByPart) {
  const LicenceCheck check = Check(kFlorida);
  const ScanCheck* holder = FindCheck(check, "holder");
  ASSERT_NE(holder, nullptr);
  std::vector<std::string> parts;
  for (const PartCheck& part : holder->parts)
    parts.push_back(part.part + "=" + part.given + "/" + part.computed);
  EXPECT_EQ(parts, (std::vector<std::string>{"last-name code=S530/S530",
                                             "first name and middle initial=461/461", "birth year=60/60",
                                             "birth date and sex=255/255", "overflow digit=0/"}));
  EXPECT_EQ(holder->parts.back().result, PartCheck::Result::NotComputed);
  // The checks come in their order: what tells of the holder first, the
  // card's own last.
  std::vector<std::string> names;
  for (const ScanCheck& c : check.checks) names.push_back(c.name);
  EXPECT_EQ(names, (std::vector<std::string>{"holder", "formats", "birth date", "issue date", "expiry date",
                                             "jurisdiction"}));
}

TEST(LicenceChecker, NumbersThatCarryNothingOfTheHolderCannotTell) {
  const Card cards[] = {
      {"636015", "12345678", "DOE", "JOHN", "", "01011980", "1", "01022015", "01012023", "TX"},
      {"636014", "A1234567", "DOE", "JOHN", "", "01011980", "1", "01022015", "01012023", "CA"},
      {"604428", "D1234-010180-12", "DOE", "JOHN", "", "19800101", "1", "20150102", "20230101", "QC"},
  };
  const char* reasons[] = {"Texas numbers carry nothing of the holder",
                           "California numbers carry nothing of the holder",
                           "Quebec numbers carry nothing of the holder"};
  for (std::size_t i = 0; i < std::size(cards); ++i) {
    const LicenceCheck check = Check(cards[i]);
    EXPECT_EQ(check.verdict, ScanVerdict::CannotTell) << Describe(check);
    EXPECT_EQ(check.reason, reasons[i]);
    const ScanCheck* holder = FindCheck(check, "holder");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->verdict, ScanVerdict::CannotTell);
    EXPECT_EQ(holder->reason, reasons[i]);
    // The formats, the dates and the jurisdiction are still checked.
    for (const char* name : {"formats", "birth date", "expiry date", "jurisdiction"})
      EXPECT_EQ(FindCheck(check, name)->verdict, ScanVerdict::Consistent) << reasons[i] << " " << name;
  }
}

struct Alteration {
  const char* what;
  std::function<void(Card&)> alter;
  ScanVerdict verdict;
  const char* check;  // the check that the alteration changes
  ScanVerdict checkVerdict;
  const char* reason;  // in that check's reason, and in the card's
};

void ExpectAlterations(const Card& base, const std::vector<Alteration>& alterations) {
  for (const Alteration& a : alterations) {
    SCOPED_TRACE(a.what);
    Card card = base;
    a.alter(card);
    const LicenceCheck check = Check(card);
    EXPECT_EQ(check.verdict, a.verdict) << Describe(check);
    const ScanCheck* changed = FindCheck(check, a.check);
    ASSERT_NE(changed, nullptr) << Describe(check);
    EXPECT_EQ(changed->verdict, a.checkVerdict) << Describe(check);
    EXPECT_NE(changed->reason.find(a.reason), std::string::npos) << Describe(check);
    if (a.verdict != ScanVerdict::Consistent) {
      EXPECT_NE(check.reason.find(a.reason), std::string::npos) << Describe(check);
    } else {
      EXPECT_EQ(check.reason, "");
    }
    if (a.verdict == ScanVerdict::Inconsistent) {
      EXPECT_NE(check.reason.find(std::string(a.check) + ": "), std::string::npos) << Describe(check);
    }
  }
}

TEST(LicenceChecker, AlteredFloridaCardsNameTheCheckAndThePart) {
  using V = ScanVerdict;
  ExpectAlterations(
      kFlorida,
      {
          {"a digit of the number", [](Card& c) { c.number = "S530-461-61-255-0"; }, V::Inconsistent,
           "holder", V::Inconsistent, "the birth year is 61 in the number and 60 in the birth date"},
          {"the birth date", [](Card& c) { c.birth = "07151961"; }, V::Inconsistent, "holder",
           V::Inconsistent, "the birth year is 60 in the number and 61 in the birth date"},
          {"the last name", [](Card& c) { c.last = "JONES"; }, V::Inconsistent, "holder", V::Inconsistent,
           "the last-name code is S530 in the number and J520 from the last name"},
          {"the first name", [](Card& c) { c.first = "ROBERT"; }, V::Inconsistent, "holder", V::Inconsistent,
           "the first name and middle initial is 461"},
          {"the sex", [](Card& c) { c.sex = "2"; }, V::Inconsistent, "holder", V::Inconsistent,
           "the birth date and sex is 255 in the number"},
          {"a truncated last name", [](Card& c) { c.more = {"DDET"}; }, V::CannotTell, "holder",
           V::CannotTell, "the last name is truncated (DDE), so the number's last-name code cannot be told"},
          {"no sex", [](Card& c) { c.sex = ""; }, V::CannotTell, "holder", V::CannotTell,
           "the card gives no sex, so the number's birth date and sex cannot be told"},
          {"a name outside ASCII", [](Card& c) { c.first = "J\xC3\x96HN"; }, V::CannotTell, "holder",
           V::CannotTell, "the first name holds a character outside ASCII"},
          {"two characters fewer", [](Card& c) { c.number = "S530-461-60-2"; }, V::Inconsistent, "formats",
           V::Inconsistent, "the number's shape, 1 letter + 9 digits, fits none of the formats of Florida"},
          {"positions after the last part", [](Card& c) { c.number = "S530-461-60-255-077"; },
           V::Inconsistent, "holder", V::Inconsistent, "the number has positions after its last part: 77"},
          {"an expiry before the issue", [](Card& c) { c.expiry = "01012015"; }, V::Inconsistent,
           "expiry date", V::Inconsistent,
           "the expiry date 2015-01-01 is not after the issue date 2015-01-02"},
          {"an issue before the birth", [](Card& c) { c.issue = "01021950"; }, V::Inconsistent, "birth date",
           V::Inconsistent, "the birth date 1960-07-15 is after the issue date 1950-01-02"},
          {"a birth date that names no day", [](Card& c) { c.birth = "02301960"; }, V::Inconsistent,
           "birth date", V::Inconsistent, "(DBB) names no day"},
          {"no expiry date", [](Card& c) { c.expiry = ""; }, V::Consistent, "expiry date", V::CannotTell, ""},
          {"the wrong DAJ", [](Card& c) { c.jurisdiction = "GA"; }, V::Inconsistent, "jurisdiction",
           V::Inconsistent, "the IIN 636010 is Florida's and the card gives GA (DAJ)"},
          {"an IIN in no row", [](Card& c) { c.iin = "999999"; }, V::CannotTell, "holder", V::CannotTell,
           "IIN 999999 is in no jurisdiction's row"},
      });
}

TEST(LicenceChecker, ATruncatedNameCountsOnlyWhereThePartReadsMoreThanItKeeps) {
  using V = ScanVerdict;
  // New Hampshire reads the last letter of the last name: a truncated one
  // cannot tell it. Its first name gives one letter only.
  const Card hampshire{"636039", "01SHJ60021", "SMITH", "JOHN", "", "01021960", "1"};
  ExpectAlterations(
      hampshire,
      {
          {"last name", [](Card& c) { c.more = {"DDET"}; }, V::CannotTell, "holder", V::CannotTell,
           "so the number's last letter of the last name cannot be told"},
          {"first name", [](Card& c) { c.more = {"DDFT"}; }, V::Consistent, "holder", V::Consistent,
           "the first name is truncated (DDF), but the number reads only its first 1 letter"},
      });
  // Maryland's middle-name code reads the whole first middle name.
  const Card maryland{"636003", "S-530-745-367-528", "SMITH", "ROBERT", "JAMES", "07041976", "1"};
  ExpectAlterations(maryland, {
                                  {"middle name", [](Card& c) { c.more = {"DDGT"}; }, V::CannotTell, "holder",
                                   V::CannotTell, "so the number's middle name cannot be told"},
                                  {"a second middle name after the first",
                                   [](Card& c) {
                                     c.middle = "JAMES ALEXANDE";
                                     c.more = {"DDGT"};
                                   },
                                   V::Consistent, "holder", V::Consistent, ""},
                              });
  // Missouri's name sum reads five letters of the last name.
  const Card missouri{"636030", "M944-0075-3178-220", "MILLER", "SUSAN", "K", "03151971", "2"};
  ExpectAlterations(missouri, {
                                  {"last name", [](Card& c) { c.more = {"DDET"}; }, V::Consistent, "holder",
                                   V::Consistent, "but the number reads only its first 5 letters"},
                                  {"first name", [](Card& c) { c.more = {"DDFT"}; }, V::Consistent, "holder",
                                   V::Consistent, "but the number reads only its first 3 letters"},
                              });
}

TEST(LicenceChecker, ColoradoAndNevadaCompareWhatTheirNumbersReadBackAs) {
  using V = ScanVerdict;
  const Card colorado{"636020", "K123456", "BROWN", "AL", "", "04041960", "1", "03151990", "03151995", "CO"};
  ExpectAlterations(
      colorado,
      {
          {"the issue year", [](Card& c) { c.issue = "03151991"; }, V::Inconsistent, "year of issue",
           V::Inconsistent, "the year of issue is 1990 in the number and 1991 in the issue date"},
          {"the first letter", [](Card& c) { c.number = "L123456"; }, V::Inconsistent, "year of issue",
           V::Inconsistent, "the year of issue is 1991 in the number"},
          {"a number of digits", [](Card& c) { c.number = "12-345-6789"; }, V::CannotTell, "year of issue",
           V::CannotTell,
           "the number tells no year of issue: a Colorado number has at most 7 letters and digits"},
          {"a minor's number", [](Card& c) { c.number = "M123456"; }, V::CannotTell, "year of issue",
           V::CannotTell, "issued to minors"},
      });
  const Card nevada{"636049",   "306913578155", "GREEN", "ANN",           "", "09091955", "2",
                    "01022015", "09092023",     "NV",    {"DBK234567890"}};
  ExpectAlterations(
      nevada,
      {
          {"the birth year", [](Card& c) { c.birth = "09091956"; }, V::Inconsistent, "year of birth",
           V::Inconsistent, "the year of birth is 55 in the number and 56 in the birth date"},
          {"the SSN", [](Card& c) { c.more = {"DBK234567891"}; }, V::Inconsistent, "social security number",
           V::Inconsistent, "the Social Security number is 234567890 in the number and 234567891 in DBK"},
          {"a ten-digit number", [](Card& c) { c.number = "1234567890"; }, V::CannotTell, "year of birth",
           V::CannotTell,
           "the number tells no year of birth: a Nevada number has 12 digits and nothing else"},
      });
  // Without DBK the SSN is not checked.
  Card noSsn = nevada;
  noSsn.more.clear();
  const LicenceCheck check = Check(noSsn);
  EXPECT_EQ(check.verdict, V::Consistent) << Describe(check);
  EXPECT_EQ(FindCheck(check, "social security number"), nullptr);
}

TEST(LicenceChecker, PayloadsOfOtherVersionsAndTheStandardsExample) {
  // The standard's example card, a Virginia licence: its numbers carry
  // nothing of the holder, and its dates agree.
  const LicenceCheck example = SharedChecker().Check(ParsePayload(testing::StandardExample()));
  EXPECT_EQ(example.entry, "VA");
  EXPECT_EQ(example.verdict, ScanVerdict::CannotTell) << Describe(example);
  EXPECT_EQ(example.reason, "Virginia numbers carry nothing of the holder");
  for (const char* name : {"formats", "birth date", "issue date", "expiry date", "jurisdiction"})
    EXPECT_EQ(FindCheck(example, name)->verdict, ScanVerdict::Consistent) << name;

  // A Florida card of version 01, the full name in DAA.
  const std::string v01 = testing::MakePayload("ANSI ", "636010", 1, 0,
                                               {{"DL",
                                                 {"DAQS530461602550", "DAASMITH,JOHN,A", "DBB19600715",
                                                  "DBC1", "DBD20150102", "DBA20230715", "DAJFL"}}});
  const Payload payload = ParsePayload(v01);
  ASSERT_TRUE(payload.Ok()) << payload.error;
  const LicenceCheck check = SharedChecker().Check(payload);
  EXPECT_EQ(check.verdict, ScanVerdict::Consistent) << Describe(check);
}

TEST(LicenceChecker, TextsComeInTheCheckersEncoding) {
  // Wisconsin's calculator cannot know the check digit: the square.
  const Card wisconsin{"636031", "J520-5918-5971-07", "JONES", "MARY", "K", "12311985", "2"};
  LicenceChecker utf8(kData);
  const LicenceCheck check = utf8.Check(ParsePayload(PayloadText(wisconsin)));
  const ScanCheck* holder = FindCheck(check, "holder");
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->parts.back().computed, "\xE2\x96\xA0");
  EXPECT_EQ(FindCheck(Check(wisconsin), "holder")->parts.back().computed, "\xFE");
}

TEST(LicenceChecker, OneResultFilledInPlaceGivesWhatAFreshCheckGives) {
  std::vector<Card> cards = {kFlorida};
  Card changed = kFlorida;
  changed.number = "S530-461-61-255-077";
  changed.expiry = "01012000";
  cards.push_back(changed);
  cards.push_back({"636015", "12345678", "DOE", "JOHN", "", "01011980", "1"});
  cards.push_back({"636049",
                   "306913578155",
                   "GREEN",
                   "ANN",
                   "",
                   "09091955",
                   "2",
                   "01022015",
                   "09092023",
                   "NV",
                   {"DBK234567890"}});
  cards.push_back({"999999", "X", "", "", "", "", ""});
  LicenceCheck reused;
  for (int round = 0; round < 2; ++round) {
    for (const Card& card : cards) {
      SCOPED_TRACE(card.iin + " " + card.number);
      const Payload payload = ParsePayload(PayloadText(card));
      const LicenceCheck fresh = SharedChecker().Check(payload);
      SharedChecker().Check(payload, reused);
      EXPECT_EQ(Describe(reused), Describe(fresh));
      EXPECT_EQ(reused.entry, fresh.entry);
      EXPECT_EQ(reused.jurisdiction, fresh.jurisdiction);
      EXPECT_EQ(reused.warnings, fresh.warnings);
      ASSERT_EQ(reused.checks.size(), fresh.checks.size());
      for (std::size_t i = 0; i < fresh.checks.size(); ++i) {
        ASSERT_EQ(reused.checks[i].parts.size(), fresh.checks[i].parts.size()) << i;
        for (std::size_t k = 0; k < fresh.checks[i].parts.size(); ++k) {
          EXPECT_EQ(reused.checks[i].parts[k].given, fresh.checks[i].parts[k].given);
          EXPECT_EQ(reused.checks[i].parts[k].computed, fresh.checks[i].parts[k].computed);
          EXPECT_EQ(reused.checks[i].parts[k].result, fresh.checks[i].parts[k].result);
        }
      }
    }
    // A text that is no payload, after a card of a jurisdiction: nothing
    // of that card is left.
    SharedChecker().Check(ParsePayload("this is no barcode"), reused);
    EXPECT_TRUE(reused.payloadError);
    EXPECT_EQ(reused.entry, "");
    EXPECT_EQ(reused.jurisdiction, "");
    EXPECT_TRUE(reused.checks.empty());
  }
}

TEST(LicenceChecker, APayloadThatCannotBeReadAndMissingTablesAreToldSo) {
  const LicenceCheck bad = CheckLicence("this is no barcode", kData);
  EXPECT_TRUE(bad.payloadError);
  EXPECT_FALSE(bad.fileError);
  EXPECT_EQ(bad.verdict, ScanVerdict::CannotTell);
  EXPECT_FALSE(bad.reason.empty());
  EXPECT_TRUE(bad.checks.empty());

  const testing::ScratchDir dir;
  LicenceChecker none(dir.Path().string());
  EXPECT_FALSE(none.Ready());
  EXPECT_EQ(none.FileErrorMessage().rfind("File IIN.DAT: ", 0), 0u) << none.FileErrorMessage();
  const LicenceCheck check = none.Check(ParsePayload(PayloadText(kFlorida)));
  EXPECT_TRUE(check.fileError);
  EXPECT_EQ(check.reason, none.FileErrorMessage());
  EXPECT_TRUE(check.checks.empty());

  // A table with a wrong line, and the calculators' files missing.
  const auto write = [&](const char* name, const std::string& text) {
    std::ofstream((dir.Path() / name).string(), std::ios::binary) << text;
  };
  write("IIN.DAT", "issuer 636010 FL\n");
  EXPECT_EQ(LicenceChecker(dir.Path().string()).FileErrorMessage(),
            "File IIN.DAT: line 2: the table ends in the middle of an item");
  write("IIN.DAT", "source S u\ntitle t\nissuer 636003 MD\nsources S\n");
  std::ifstream formats(kData + "/FORMATS.DAT", std::ios::binary);
  write("FORMATS.DAT", std::string(std::istreambuf_iterator<char>(formats), {}));
  const LicenceChecker noThree(dir.Path().string());
  EXPECT_FALSE(noThree.Ready());
  EXPECT_NE(noThree.FileErrorMessage().find("THREE.DAT"), std::string::npos) << noThree.FileErrorMessage();

  // The name list is read when a number is computed: the check of a card
  // then tells of the file and holds no checks; the next card as well.
  std::ifstream three(kData + "/THREE.DAT", std::ios::binary);
  write("THREE.DAT", std::string(std::istreambuf_iterator<char>(three), {}));
  LicenceChecker noList(dir.Path().string());
  ASSERT_TRUE(noList.Ready()) << noList.FileErrorMessage();
  const std::string maryland = PayloadText({"636003", "S-530-745-367-528", "SMITH", "ROBERT", "JAMES",
                                            "07041976", "1", "01022015", "01022023", "MD"});
  LicenceCheck listCheck;
  for (int round = 0; round < 2; ++round) {
    noList.Check(ParsePayload(maryland), listCheck);
    EXPECT_TRUE(listCheck.fileError);
    EXPECT_NE(listCheck.reason.find("MDMIMN.DAT"), std::string::npos) << listCheck.reason;
    EXPECT_TRUE(listCheck.checks.empty());
  }
}

}  // namespace
}  // namespace zarn
