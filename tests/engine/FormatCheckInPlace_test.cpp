// One FormatCheck filled in place for number after number, as the batch
// does, gives for each what a fresh Check gives.
#include <gtest/gtest.h>
#include <zarn/zarn.h>

#include <string>
#include <vector>

namespace zarn {
namespace {

const std::string kData = std::string(ZARN_SOURCE_DIR) + "/data";

TEST(FormatCheckInPlace, OneResultInPlaceGivesWhatEachFreshCheckGives) {
  for (const Options options : {Options{}, Options{TextEncoding::Cp437}}) {
    const FormatChecker checker(kData, options);
    ASSERT_TRUE(checker.Ready()) << checker.FileErrorMessage();
    for (const char* entry : {"FL", "WI", "MD"}) {
      SCOPED_TRACE(entry);
      const JurisdictionFormatsInfo* formats = checker.Find(entry);
      ASSERT_NE(formats, nullptr);
      // Numbers that fit, that fit none, with unknown positions and other
      // characters, long and empty.
      const std::vector<std::string> numbers = {"S530-461-60-015",
                                                "S530-4616-0015-12",
                                                "M-635-398-189-825",
                                                "S530-461-60-01?",
                                                "",
                                                "X",
                                                "12345678901234567890123456789012345",
                                                "S530 461 60 015",
                                                "S5$0-461-60-015"};
      std::vector<FormatCheck> want;
      bool fits = false;
      bool fitsNone = false;
      for (const std::string& number : numbers) {
        want.push_back(checker.Check(*formats, number));
        fits = fits || want.back().FitsAny();
        fitsNone = fitsNone || !want.back().FitsAny();
      }
      EXPECT_TRUE(fits && fitsNone);  // or the test shows nothing
      FormatCheck check;
      for (std::size_t i = 0; i < numbers.size(); ++i) {
        for (std::size_t k = 0; k < numbers.size(); ++k) {
          for (const std::size_t n : {i, k}) {
            SCOPED_TRACE(numbers[n]);
            checker.Check(*formats, numbers[n], check);
            EXPECT_EQ(check.jurisdiction.get(), want[n].jurisdiction.get());
            EXPECT_EQ(check.positions, want[n].positions);
            EXPECT_EQ(check.shape, want[n].shape);
            EXPECT_EQ(check.fits, want[n].fits);
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace zarn
