// The decoding directions of the Washington, Colorado and Nevada screens
// through the decoder registry: the screens' worked examples and the numbers
// they cannot read.
#include "engine/ScreenDecoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compute/EntryTable.h"
#include "engine/DecoderRegistry.h"
#include "tests/ScratchDir.h"

namespace zarn {
namespace {

const std::string kSquare(1, static_cast<char>(254));

std::unique_ptr<LicenceDecoder> Opened(const char* entry) {
  std::unique_ptr<LicenceDecoder> decoder = MakeDecoder(*FindEntry(entry));
  EXPECT_NE(decoder, nullptr);
  EXPECT_EQ(decoder->Open(), "");
  return decoder;
}

TEST(ScreenDecoder, WashingtonGivesTheDateOfBirth) {
  struct Case {
    std::string number;
    std::string year;
    int month;
    int day;
    int checkPosition;
    std::string check;
  };
  const std::vector<Case> cases = {
      {"JONESRT330KS", "67", 5, 10, 10, "0"},
      {"jonesrt330ke", "67", 5, 5, 10, "0"},
      {"JONESRT33" + kSquare + "KS", "67", 5, 10, 10, ""},
      {"LEE**AB50" + kSquare + "BA", "50", 1, 1, 10, ""},
      // No middle initial: the calculator's number is one shorter.
      {"JONESR33" + kSquare + "KS", "67", 5, 10, 9, ""},
      // The screen writes the year digits of 91 to 99 with a blank.
      {"JONESRT 5" + kSquare + "KS", "95", 5, 10, 10, ""},
      {"JONESRT050KS", "95", 5, 10, 10, "0"},
      {"JONESRT000KS", "00", 5, 10, 10, "0"},
      // The blank of the year written by the screen, with a check digit.
      {"JONESRT 50KS", "95", 5, 10, 10, "0"},
      {"JONES RT 5 0 K S", "95", 5, 10, 10, "0"},
      {"JONESR 17KS", "99", 5, 10, 9, "7"},
      // 29 February in any year, as the calculator takes it.
      {"JONESRT39" + kSquare + "C9", "61", 2, 29, 10, ""},
  };
  const auto decoder = Opened("Washington");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    const DecodedLicence d = decoder->Decode(c.number);
    ASSERT_TRUE(d.Ok()) << d.reason;
    EXPECT_EQ(d.birthYear, c.year);
    EXPECT_EQ(d.birthMonth, c.month);
    EXPECT_EQ(d.birthDay, c.day);
    ASSERT_EQ(d.unknown.size(), 1u);
    EXPECT_EQ(d.unknown[0].position, c.checkPosition);
    EXPECT_EQ(d.unknown[0].text, c.check);
  }
}

TEST(ScreenDecoder, ColoradoGivesTheYearOfIssue) {
  const auto decoder = Opened("Colorado");
  EXPECT_EQ(decoder->Decode("K123456").yearOfIssue, "1990");
  EXPECT_EQ(decoder->Decode("a12-3456").yearOfIssue, "1981");
  // The screen's own number for a year: the letter, then "nnnnnn".
  EXPECT_EQ(decoder->Decode("Ynnnnnn").yearOfIssue, "1994");
  EXPECT_EQ(decoder->Decode("K1").yearOfIssue, "1990");
}

TEST(ScreenDecoder, NevadaGivesTheSocialSecurityNumberAndYear) {
  struct Case {
    const char* number;
    const char* ssn;
    const char* year;
  };
  const Case cases[] = {
      {"306913578155", "234-56-7890", "55"},
      {"270000000240", "050-00-0001", "40"},
      {"260246913560", "001-23-4567", "60"},
      {"3069 1357 8155", "234-56-7890", "55"},
  };
  const auto decoder = Opened("Nevada");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    const DecodedLicence d = decoder->Decode(c.number);
    ASSERT_TRUE(d.Ok()) << d.reason;
    EXPECT_EQ(d.socialSecurityNumber, c.ssn);
    EXPECT_EQ(d.birthYear, c.year);
  }
}

TEST(ScreenDecoder, GivesTheReasonOfANumberTheScreenCannotRead) {
  struct Case {
    const char* entry;
    std::string number;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"Washington", "JONESRT330AS",
       "positions 11 and 12 are no month code and day code (the screen shows INVALID)"},
      {"Washington", "JONESRT330KI",
       "positions 11 and 12 are no month code and day code (the screen shows INVALID)"},
      {"Washington", "JONESRT330CU", "the day code at position 12 is day 31, and February has no such day"},
      {"Washington", "0KS",
       "the last five positions hold the date of birth, and the number has only 3 letters and digits"},
      {"Washington", "JONESRTX330KS", "a Washington number has at most 12 letters and digits, not 13"},
      {"Washington", "JONESRTA30KS", "position 8 is 'A', where a digit belongs"},
      {"Washington", "", "the number is empty"},
      {"Colorado", "M123456",
       "numbers beginning with M are issued to minors, and their year of issue cannot be told (UNAV)"},
      {"Colorado", "P1",
       "numbers beginning with P are issued to minors, and their year of issue cannot be told (UNAV)"},
      {"Colorado", "1234567", "no year of issue is known for numbers beginning with '1' (UNK)"},
      {"Colorado", "I123456", "no year of issue is known for numbers beginning with 'I' (UNK)"},
      // Only the first character tells the year, but the number must be one.
      {"Colorado", "abcdefghijklmnop", "a Colorado number has at most 7 letters and digits, not 16"},
      {"Colorado", "Y12-345-6789", "a Colorado number has at most 7 letters and digits, not 10"},
      {"Colorado", "K12$456", "position 4 is '$', where a letter or digit belongs"},
      {"Colorado", "K.", "position 2 is '.', where a letter or digit belongs"},
      {"Nevada", "30691357815X", "a Nevada number has 12 digits and nothing else (BAD LIC #)"},
      {"Nevada", "123", "a Nevada number has 12 digits and nothing else (BAD LIC #)"},
      {"Nevada", "30691357805", "a Nevada number has 12 digits and nothing else (BAD LIC #)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.entry) + " " + c.number);
    const DecodedLicence d = Opened(c.entry)->Decode(c.number);
    EXPECT_FALSE(d.Ok());
    EXPECT_EQ(d.reason, c.reason);
  }
}

TEST(DecoderRegistry, DecodesTheTenEntriesAndNoOther) {
  std::vector<std::string> decoded;
  for (const Entry& entry : EntryTable()) {
    EXPECT_EQ(MakeDecoder(entry) != nullptr, HasDecoder(entry)) << entry.text;
    if (HasDecoder(entry)) decoded.push_back(entry.text);
  }
  EXPECT_EQ(decoded,
            std::vector<std::string>({"Colorado", "Florida", "Illinois", "Maryland", "Michigan", "Minnesota",
                                      "Nevada", "New Hampshire", "Washington", "Wisconsin"}));
}

TEST(DecoderRegistry, ADecoderReadsTheDataFilesOfItsDirectory) {
  testing::ScratchDir empty;
  const std::unique_ptr<LicenceDecoder> decoder = MakeDecoder(*FindEntry("Minnesota"), empty.Path().string());
  EXPECT_EQ(decoder->Open(), "File THREE.DAT: File not found");
  EXPECT_EQ(MakeDecoder(*FindEntry("Florida"), empty.Path().string())->Open(), "");
}

}  // namespace
}  // namespace zarn
