// The library's operations on numbers that exist: decode, verify, the
// format check and the validators' checks, with the requests they refuse
// and the data files they read.
#include <gtest/gtest.h>
#include <zarn/zarn.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/ScratchDir.h"

namespace zarn {
namespace {

using testing::ScratchDir;

// Adjacent string literals are joined while compiling, so ZARN_SOURCE_DIR must be defined by the
// build as a quoted string. Without it, no test here compiles.
std::string ShippedData() { return ZARN_SOURCE_DIR "/data"; }

// The rows form a ladder: an entry that decodes also verifies, and one that verifies also has a
// format check. An unknown name answers false to all three questions instead of throwing, unlike
// the constructors tested further down.
TEST(ZarnOperations, WhichEntriesOfferWhichOperation) {
  struct Case {
    const char* entry;
    bool decode, verify, check;
  };
  const Case cases[] = {
      {"FL", true, true, true},    {"Maryland", true, true, true}, {"WA", true, true, true},
      {"MO", false, true, true},   {"CA", false, false, true},     {"Alabama", false, false, true},
      {"VS", false, false, false}, {"SI", false, false, false},    {"nowhere", false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CanDecode(c.entry), c.decode) << c.entry;
    EXPECT_EQ(CanVerify(c.entry), c.verify) << c.entry;
    EXPECT_EQ(CanCheck(c.entry), c.check) << c.entry;
  }
}

// Neither the full name in lower case nor the lower-case s of the number may matter: the entry
// resolves to FL and the name code comes back as S530. The last group, 255, yields month, day and
// sex together.
TEST(ZarnOperations, DecoderReadsANumberBack) {
  Decoder florida("florida", ShippedData());
  ASSERT_TRUE(florida.Ready());
  EXPECT_EQ(florida.Info().code, "FL");
  const DecodedLicence decoded = florida.Decode("s530-460-60-255");
  ASSERT_TRUE(decoded.Ok()) << decoded.reason;
  EXPECT_EQ(decoded.lastNameCode, "S530");
  EXPECT_EQ(decoded.birthYear, "60");
  EXPECT_EQ(decoded.birthMonth, 7);
  EXPECT_EQ(decoded.birthDay, 15);
  EXPECT_EQ(decoded.sex, 'M');
  // A number doesn't settle on one first name, so the decoder returns candidates. The test
  // searches the list rather than fixing its order or length.
  EXPECT_NE(std::find(decoded.firstNames.begin(), decoded.firstNames.end(), "JOHN"),
            decoded.firstNames.end());
  EXPECT_EQ(decoded.parts, florida.Parts());

  // An X inside the year is a fault of the number, so fileError stays false and only the reason is
  // filled. Callers rely on that to tell bad input from missing data.
  const DecodedLicence bad = florida.Decode("S530-460-6X-255");
  EXPECT_FALSE(bad.Ok());
  EXPECT_FALSE(bad.fileError);
  EXPECT_FALSE(bad.reason.empty());
}

TEST(ZarnOperations, ADecoderWithoutItsDataFilesSaysWhichAndDecodesNothing) {
  // An empty directory stands in for lost data files. Construction must still succeed, with the
  // failure held in the object and repeated by each decode result.
  const ScratchDir empty;
  Decoder maryland("MD", empty.Path().string());
  EXPECT_FALSE(maryland.Ready());
  EXPECT_NE(maryland.FileErrorMessage().find("File "), std::string::npos);
  const DecodedLicence decoded = maryland.Decode("S-530-587-000-552");
  EXPECT_TRUE(decoded.fileError);
  EXPECT_EQ(decoded.reason, maryland.FileErrorMessage());
}

TEST(ZarnOperations, VerifierComparesPartByPart) {
  Verifier florida("FL", ShippedData());
  ASSERT_TRUE(florida.Ready());
  std::vector<std::string> names;
  for (const FieldInfo& field : florida.PersonFields()) names.push_back(field.name);
  // Both the names and their order are fixed here. The person below leaves out middle-initial and
  // still verifies, so that field is optional for this entry.
  EXPECT_EQ(names,
            (std::vector<std::string>{"last-name", "first-name", "middle-initial", "date-of-birth", "sex"}));

  const std::vector<Input> person = {
      {"last-name", "Smith"}, {"first-name", "John"}, {"date-of-birth", "07/15/60"}, {"sex", "M"}};
  const Verification same = florida.Verify(person, "S530-460-60-255");
  EXPECT_TRUE(same.match);
  EXPECT_EQ(same.computed, "S530-460-60-255");

  // Only 60 against 61 differs, so exactly one part is named and the other parts still agree.
  const Verification other = florida.Verify(person, "S530-460-61-255");
  EXPECT_FALSE(other.match);
  EXPECT_EQ(other.Differing(), std::vector<std::string>{"birth year"});

  // Too few fields to compute a number is a result, not an exception. Since match is false here as
  // well, the reason and the empty parts distinguish it from a real mismatch.
  const Verification none = florida.Verify({{"last-name", "Smith"}}, "S530-460-60-255");
  EXPECT_FALSE(none.match);
  EXPECT_FALSE(none.reason.empty());
  EXPECT_TRUE(none.parts.empty());
}

TEST(ZarnOperations, RequestsTheOperationsCannotTakeThrowWithTheirCode) {
  // Returns the code of a thrown Error as an int, or -1 when nothing is thrown. The cast gives
  // both returns one type, as the lambda's deduced return type requires; other exceptions pass
  // through and fail the test.
  const auto codeOf = [](auto&& call) {
    try {
      call();
    } catch (const Error& error) {
      return static_cast<int>(error.Code());
    }
    return -1;
  };
  EXPECT_EQ(codeOf([] { Decoder("nowhere"); }), static_cast<int>(ErrorCode::UnknownEntry));
  EXPECT_EQ(codeOf([] { Decoder("MO"); }), static_cast<int>(ErrorCode::NotComputable));
  EXPECT_EQ(codeOf([] { Verifier("CA"); }), static_cast<int>(ErrorCode::NotComputable));
  // FL has a format check, yet the number checker refuses it; VS is the reverse, as the format
  // checker shows below. CanCheck therefore says nothing about NumberChecker.
  EXPECT_EQ(codeOf([] { NumberChecker("FL"); }), static_cast<int>(ErrorCode::NotComputable));
  Verifier florida("FL", ShippedData());
  EXPECT_EQ(codeOf([&] {
              florida.Verify({{"license-number", "S530"}}, "S530");
            }),
            static_cast<int>(ErrorCode::UnknownField));
  // Case and the trailing colon are ignored in field names, so these two count as one field given
  // twice.
  EXPECT_EQ(codeOf([&] {
              florida.Verify({{"sex", "M"}, {"Sex:", "F"}}, "S530");
            }),
            static_cast<int>(ErrorCode::FieldGivenTwice));
  EXPECT_EQ(codeOf([&] { florida.Verify({{"sex", "M\tF"}}, "S530"); }), static_cast<int>(ErrorCode::BadText));
  const FormatChecker checker(ShippedData());
  EXPECT_EQ(codeOf([&] { checker.Check("VS", "4111"); }), static_cast<int>(ErrorCode::NotComputable));
  const ScratchDir empty;
  // The one-call form leaves no checker to ask for Ready, so missing data has to surface as an
  // exception.
  EXPECT_EQ(codeOf([&] { CheckFormats("FL", "S530", empty.Path().string()); }),
            static_cast<int>(ErrorCode::DataFile));
}

TEST(ZarnOperations, FormatCheckerFindsEntriesByEitherCode) {
  const FormatChecker checker(ShippedData());
  ASSERT_TRUE(checker.Ready());
  const JurisdictionFormatsInfo* byEntry = checker.Find("Newfoundland");
  const JurisdictionFormatsInfo* bySources = checker.Find("NL");
  ASSERT_NE(byEntry, nullptr);
  // Comparing pointers proves that both codes lead to the same record, not to two equal copies.
  EXPECT_EQ(byEntry, bySources);
  EXPECT_EQ(byEntry->code, "NF");
  EXPECT_EQ(checker.Find("Visa"), nullptr);

  const FormatCheck check = checker.Check("NF", "a123456789");
  EXPECT_TRUE(check.FitsAny());
  EXPECT_EQ(check.positions, "A123456789");
  EXPECT_EQ(check.shape, "1 letter + 9 digits");
  // There is one verdict for each published format, so the two lists must stay equal in length.
  ASSERT_EQ(check.fits.size(), check.jurisdiction->formats.size());
  for (const PublishedFormatInfo& format : check.jurisdiction->formats) {
    // Each source key a format cites must resolve within its own jurisdiction's source list.
    for (const std::string& key : format.sources) {
      const auto& sources = check.jurisdiction->sources;
      EXPECT_TRUE(std::any_of(sources.begin(), sources.end(), [&](const auto& s) { return s.key == key; }))
          << key;
    }
  }
}

TEST(ZarnOperations, CheckFormatsKeepsItsFormatsAfterItsChecker) {
  // The checker of the one-call form is gone when the result is read.
  const FormatCheck check = CheckFormats("FL", "S530-460-60-255", ShippedData());
  // The result must keep this data alive itself; a bare pointer into the destroyed checker would
  // dangle.
  ASSERT_NE(check.jurisdiction, nullptr);
  EXPECT_EQ(check.jurisdiction->code, "FL");
  EXPECT_TRUE(check.FitsAny());
  EXPECT_FALSE(CheckFormats("FL", "S530", ShippedData()).FitsAny());
}

TEST(ZarnOperations, NumberCheckerGivesTheValidatorsVerdicts) {
  struct Case {
    const char* entry;
    const char* number;
    Outcome verdict;
    const char* shown;
  };
  // By the Luhn sum the first number totals 30 and passes, while ending in 2 makes it 31 and
  // fails. The MC number totals 23, yet gives NotRequired rather than Failed. Numbers of
  // impossible length come back ungrouped.
  const Case cases[] = {
      {"VS", "4111111111111111", Outcome::Passed, "4111-1111-1111-1111"},
      {"VS", "4111111111111112", Outcome::Failed, "4111-1111-1111-1112"},
      {"MC", "5111111111111111", Outcome::NotRequired, "5111-1111-1111-1111"},
      {"VS", "41111", Outcome::BadNumber, "41111"},
      {"VS", "4111111111111111111111111111", Outcome::BadNumber, "4111111111111111111111111111"},
      {"SI", "046454286", Outcome::Passed, "046-454-286"},
  };
  for (const Case& c : cases) {
    const NumberChecker checker(c.entry);
    EXPECT_EQ(checker.Check(c.number), c.verdict) << c.entry << " " << c.number;
    // Declared afresh for each case, so text left from an earlier row can't satisfy the
    // comparison.
    std::string shown;
    EXPECT_EQ(checker.Check(c.number, shown), c.verdict) << c.entry << " " << c.number;
    EXPECT_EQ(shown, c.shown);
  }
  EXPECT_EQ(OutcomeName(Outcome::NotRequired), "not-required");
}

}  // namespace
}  // namespace zarn

namespace zarn {
namespace {

TEST(ZarnOperationsText, TheOperationsTakeAndGiveUtf8UnlessToldCodePage437) {
  const std::string square = "\xE2\x96\xA0";  // U+25A0, byte 254 in code page 437
  const std::vector<Input> person = {
      {"last-name", "Smith"}, {"first-name", "John"}, {"date-of-birth", "07/15/60"}, {"sex", "M"}};

  Verifier utf8("WI", ShippedData());
  // The number given stops before the final two positions, which the computed one shows as
  // squares. Leaving them off still counts as a match.
  const Verification verification = utf8.Verify(person, "S530-4606-0255");
  EXPECT_TRUE(verification.match);
  EXPECT_EQ(verification.computed, "S530-4606-0255-" + square + square);
  Verifier cp437("WI", ShippedData(), Options{TextEncoding::Cp437});
  EXPECT_EQ(cp437.Verify(person, "S530-4606-0255").computed, "S530-4606-0255-\xFE\xFE");

  // The unknown position written as the square, in either encoding.
  Decoder decoder("FL", ShippedData());
  const DecodedLicence decoded = decoder.Decode("S530-460-6" + square + "-255");
  EXPECT_TRUE(decoded.Ok()) << decoded.reason;
  EXPECT_TRUE(decoded.readInPart);
  Decoder cp437Decoder("FL", ShippedData(), Options{TextEncoding::Cp437});
  // A hex escape takes in every hex digit that follows it, so the hyphen is what ends \xFE before
  // 255.
  EXPECT_TRUE(cp437Decoder.Decode("S530-460-6\xFE-255").readInPart);

  const FormatChecker checker(ShippedData());
  // The square counts as one unknown position, not as its three bytes.
  EXPECT_EQ(checker.Check("FL", "S530-460-6" + square + "-255").shape,
            "1 letter + 7 digits + 1 unknown + 3 digits");

  // The byte FF never occurs in UTF-8, and C3 opens a two-byte sequence that is cut off here.
  // Malformed text throws, whereas a merely wrong number returns a reason.
  for (const char* bad : {"S530\xFF", "S530\xC3"}) {
    EXPECT_THROW(decoder.Decode(bad), Error) << bad;
    EXPECT_THROW(checker.Check("FL", bad), Error) << bad;
    EXPECT_THROW(utf8.Verify(person, bad), Error) << bad;
  }
  EXPECT_THROW(utf8.Verify({{"last-name", "Sm\xFFth"}}, "S530"), Error);
  // A character of code page 437 typed as UTF-8 is taken as that byte.
  EXPECT_NO_THROW(utf8.Verify({{"last-name", "M\xC3\xBCller"}}, "M460"));
}

}  // namespace
}  // namespace zarn
