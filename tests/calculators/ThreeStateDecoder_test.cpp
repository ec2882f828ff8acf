// Maryland, Michigan and Minnesota numbers read back through the name list
// and the month-and-day table of the calculator: the worked examples, the
// published name and day codes, the numbers that do not fit, and a missing
// data file.
#include "calculators/ThreeStateDecoder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "compute/EntryTable.h"
#include "tests/ScratchDir.h"

namespace zarn {
namespace {

const std::string kData = std::string(ZARN_SOURCE_DIR) + "/data";

ThreeStateDecoder OpenDecoder(const char* entry, const std::string& dir = kData) {
  ThreeStateDecoder decoder(*FindEntry(entry), dir);
  EXPECT_EQ(decoder.Open(), "");
  return decoder;
}

TEST(ThreeStateDecoder, ReadsTheCalculatorsWorkedExamples) {
  struct Case {
    const char* entry;
    const char* number;
    std::vector<std::string> firstNames;
    std::vector<std::string> middleNames;
    int month;
    int day;
  };
  // July 15 has the code 559 in the month-and-day table.
  const Case cases[] = {
      // SMITH, JOHN WILLIAM: longer names begin with both.
      {"Maryland", "S-530-429-887-559", {"JOHN*"}, {"WILLIAM*"}, 7, 15},
      // SMITH, JOHN without a middle name: a built-in name leaves 000, and
      // so does JOHN followed by a blank, hyphen or apostrophe.
      {"Michigan", "S-530-429-000-559", {"JOHN", "JOHN[^A-Z]*"}, {}, 7, 15},
      // SMITH, MARY ANN without a middle name, computed by the screen.
      {"Maryland", "S-530-587-000-552", {"MARY", "MARY[^A-Z]*"}, {}, 7, 12},
      // ROBIN without a middle name: RO (744), then the letter B.
      {"Minnesota", "S-150-744-002-559", {"ROB*"}, {}, 7, 15},
      // JILL without a middle name: JI (414), then L.
      {"Maryland", "J-520-414-012-002", {"JIL*"}, {}, 1, 1},
      // ED is followed by all of EDA to EDZ, so 165 is ED itself.
      {"Maryland", "E-300-165-000-002", {"ED", "ED[^A-Z]*"}, {}, 1, 1},
      // Every letter after A has its own line, so 027 is A itself, or A
      // followed by a character that is no letter.
      {"Maryland", "E-300-027-165-002", {"A", "A[^A-Z]*"}, {"ED", "ED[^A-Z]*"}, 1, 1},
      // A first name that begins with no letter has the number 000.
      {"Maryland", "S-530-000-887-559", {}, {"WILLIAM*"}, 7, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    ThreeStateDecoder decoder = OpenDecoder(c.entry);
    const DecodedLicence d = decoder.Decode(c.number);
    ASSERT_TRUE(d.Ok()) << d.reason;
    EXPECT_EQ(d.lastNameCode, std::string(1, c.number[0]) + std::string(c.number + 2, 3));
    EXPECT_EQ(d.firstNames, c.firstNames);
    EXPECT_EQ(d.middleNames, c.middleNames);
    EXPECT_EQ(d.birthMonth, c.month);
    EXPECT_EQ(d.birthDay, c.day);
    EXPECT_EQ(d.sex, 0);
    EXPECT_TRUE(d.birthYear.empty());
  }
}

TEST(ThreeStateDecoder, ReadsThePublishedNameCodes) {
  struct Case {
    const char* code;
    const char* name;
    const char* candidate;
  };
  const Case cases[] = {
      {"028", "AARON", "AA*"},      {"414", "JILL", "JI*"},    {"441", "JOSEPH", "JOSEPH*"},
      {"745", "ROBERT", "ROBERT*"}, {"522", "LINDA", "LI*"},   {"549", "LOUISE", "LOU*"},
      {"162", "EASTMAN", "EA*"},    {"085", "BENNETT", "BE*"},
  };
  ThreeStateDecoder decoder = OpenDecoder("Maryland");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DecodedLicence d = decoder.Decode(std::string("S-530-027-") + c.code + "-002");
    ASSERT_TRUE(d.Ok()) << d.reason;
    EXPECT_EQ(d.middleNames, std::vector<std::string>({c.candidate}));
  }
}

TEST(ThreeStateDecoder, ReadsThePublishedDayCodes) {
  struct Case {
    const char* code;
    int month;
    int day;
  };
  const Case cases[] = {{"007", 1, 2},  {"010", 1, 3},   {"012", 1, 4},  {"027", 1, 9},
                        {"030", 1, 10}, {"032", 1, 11},  {"151", 2, 27}, {"898", 11, 24},
                        {"156", 2, 29}, {"998", 12, 31}, {"002", 1, 1}};
  ThreeStateDecoder decoder = OpenDecoder("Minnesota");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const DecodedLicence d = decoder.Decode(std::string("S530027000") + c.code);
    ASSERT_TRUE(d.Ok()) << d.reason;
    EXPECT_EQ(d.birthMonth, c.month);
    EXPECT_EQ(d.birthDay, c.day);
  }
}

TEST(ThreeStateDecoder, GivesTheReasonOfANumberThatDoesNotFit) {
  struct Case {
    const char* number;
    const char* reason;
  };
  const Case cases[] = {
      {"S-530-429-887-55", "a Maryland number has 13 letters and digits (1 letter and 12 digits), not 12"},
      {"S-530-429-887-5590", "a Maryland number has 13 letters and digits (1 letter and 12 digits), not 14"},
      {"5-530-429-887-559", "position 1 is '5', where a letter belongs"},
      {"S-530-429-88Z-559", "position 10 is 'Z', where a digit belongs"},
      {"S-590-429-887-559",
       "the last-name code S590 has the digit 9, and a sound code has only the digits 0 to 6"},
      {"S-530-012-887-559", "the first-name number 012 is none of the name list's (027 to 999)"},
      {"S-530-000-012-559",
       "the middle-name number 012 is the letter after the first name's beginning, and the first-name number "
       "000 has "
       "none"},
      {"E-300-165-014-002",
       "no first name has the number 165 (ED) followed by the letter N: EDN has the number 179"},
      {"S-530-429-887-000", "no date of birth has the month-and-day code 000"},
      {"S-530-429-887-003", "no date of birth has the month-and-day code 003"},
      {"S-530-429-887-999", "no date of birth has the month-and-day code 999"},
  };
  ThreeStateDecoder decoder = OpenDecoder("Maryland");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    const DecodedLicence d = decoder.Decode(c.number);
    EXPECT_FALSE(d.Ok());
    EXPECT_FALSE(d.fileError);
    EXPECT_EQ(d.reason, c.reason);
  }
}

TEST(ThreeStateDecoder, AMissingDataFileIsAFileError) {
  testing::ScratchDir dir;
  {
    ThreeStateDecoder decoder(*FindEntry("Maryland"), dir.Path().string());
    EXPECT_EQ(decoder.Open(), "File THREE.DAT: File not found");
  }
  // The month-and-day table is there, the name list is not.
  std::filesystem::copy_file(kData + "/THREE.DAT", dir.Path() / "THREE.DAT");
  ThreeStateDecoder decoder = OpenDecoder("Maryland", dir.Path().string());
  const DecodedLicence d = decoder.Decode("S-530-429-887-559");
  EXPECT_TRUE(d.fileError);
  EXPECT_EQ(d.reason, "File MDMIMN.DAT: File not found");
  // A number that fails before the names are looked up needs no list.
  EXPECT_FALSE(decoder.Decode("S-530").fileError);
}

}  // namespace
}  // namespace zarn
