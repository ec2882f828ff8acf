#include "engine/CalculatorRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "calculators/CaliforniaCalculator.h"
#include "calculators/ThreeStateCalculator.h"
#include "compute/MemoryForm.h"
#include "tests/ScratchDir.h"
#include "validators/CardValidator.h"
#include "validators/SinValidator.h"

namespace zarn {
namespace {

const std::filesystem::path kShippedData = std::filesystem::path(ZARN_SOURCE_DIR) / "data";

TEST(CalculatorFactory, ValidatorEntriesGetTheirValidators) {
  for (const char* entry : {"AMEX", "Carte Blanche", "Diners Club", "Discover", "MasterCard", "Visa"}) {
    const auto calculator = MakeCalculator(entry);
    EXPECT_NE(dynamic_cast<CardValidator*>(calculator.get()), nullptr) << entry;
  }
  const auto sin = MakeCalculator("Social Insurance Number (Canada)");
  EXPECT_NE(dynamic_cast<SinValidator*>(sin.get()), nullptr);
  EXPECT_EQ(MakeCalculator("Alabama"), nullptr);
  EXPECT_EQ(MakeCalculator("No such entry"), nullptr);
}

// Every calculator and validator entry gets a calculator, by entry and by
// list text alike, that names its own help file; an information entry none.
TEST(CalculatorFactory, EveryScreenEntryGetsACalculatorNamingItsHelp) {
  for (const Entry& entry : EntryTable()) {
    SCOPED_TRACE(entry.text);
    const auto byEntry = MakeCalculator(entry);
    const auto byText = MakeCalculator(std::string(entry.text));
    if (entry.kind == EntryKind::Information) {
      EXPECT_EQ(byEntry, nullptr);
      EXPECT_EQ(byText, nullptr);
      continue;
    }
    ASSERT_NE(byEntry, nullptr);
    ASSERT_NE(byText, nullptr);
    EXPECT_EQ(byEntry->HelpFile(), byText->HelpFile());
    EXPECT_EQ(byEntry->HelpFile().substr(2), ".HLP");
    EXPECT_TRUE(std::filesystem::is_regular_file(kShippedData / byEntry->HelpFile()));
  }
  EXPECT_EQ(MakeCalculator(*FindEntry("Maryland"))->HelpFile(), "MD.HLP");
  EXPECT_EQ(MakeCalculator(*FindEntry("Carte Blanche"))->HelpFile(), "DI.HLP");
}

// The data directory reaches the calculators that read files.
TEST(CalculatorFactory, CalculatorsReadTheDataDirectoryTheyAreGiven) {
  testing::ScratchDir empty;
  const testing::ScopedChdir in(empty.Path());
  for (const char* entry : {"California", "Maryland", "Michigan", "Minnesota"}) {
    SCOPED_TRACE(entry);
    MemoryForm here(entry);
    EXPECT_FALSE(MakeCalculator(entry)->Setup(here)) << "no data files in the current directory";
    MemoryForm there(entry);
    EXPECT_TRUE(MakeCalculator(entry, kShippedData.string())->Setup(there));
    EXPECT_TRUE(there.FileErrors().empty());
  }
  MemoryForm form("Maryland");
  const auto md = MakeCalculator(*FindEntry("Maryland"), kShippedData.string(), {.readDataFilesOnce = true});
  ASSERT_TRUE(md->Setup(form));
  form.SetText(kThreeStateLastName, "SMITH");
  form.SetText(kThreeStateFirstName, "JOHN");
  form.SetText(kThreeStateMiddleName, "WILLIAM");
  form.SetText(kThreeStateDate, "07/15/60");
  ASSERT_TRUE(md->Compute(form));
  EXPECT_EQ(form.Text(kThreeStateResult), "S-530-429-887-559");
}

}  // namespace
}  // namespace zarn
