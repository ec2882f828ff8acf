#include "engine/EntryScreen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "compute/EntryTable.h"
#include "tests/ScratchDir.h"

namespace zarn {
namespace {

TEST(EntryScreenMarkers, OnlyTheWholeMarkerTextsCount) {
  struct Case {
    std::string text;
    bool marker;
  };
  const Case cases[] = {
      {"INCOMPLETE", true},
      {"INVALID", true},
      {"BAD #", true},
      {"UN-FOUND", true},
      {"UNK", true},
      {"UNAV", true},
      {"UNAVAIL", true},
      {"UNKNOWN", true},
      {"BAD LIC #", true},
      {"INVALID SSN", true},
      {"INVALID YOB", true},
      {"", false},
      {"U", false},
      {"UN", false},
      {"UNA", false},
      {"UNKN", false},
      {"unknown", false},
      {"INVALID SS", false},
      {"INVALID SSX", false},
      {"XNVALID SSN", false},
      {"INVALIDX", false},
      {" INVALID", false},
      {"BAD #\r", false},
      {"INCOMPLETE ", false},
      {"PASSED", false},
      {"FAILED", false},
      {"NOT REQ", false},
      {"UNAVAILABLE", false},
      {"INCOMPLETEINCOMPLETE", false},
      {std::string(64, 'I'), false},
      {std::string("UNK\0", 4), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsMarkerText(c.text), c.marker) << ::testing::PrintToString(c.text);
  }
}

const std::filesystem::path kShippedData = std::filesystem::path(ZARN_SOURCE_DIR) / "data";

// The screen reads its data files from the directory it is given, so that a
// caller need not change the current directory.
TEST(EntryScreenFiles, ReadsTheDataDirectoryItIsGiven) {
  testing::ScratchDir empty;
  const testing::ScopedChdir in(empty.Path());
  {
    EntryScreen here(*FindEntry("Maryland"));
    EXPECT_FALSE(here.Opened());
    EXPECT_EQ(here.FileErrorMessage(), "File THREE.DAT: File not found");
  }
  EntryScreen screen(*FindEntry("Maryland"), kShippedData.string());
  ASSERT_TRUE(screen.Opened());
  const RunOutcome outcome = screen.Run({{0, "SMITH"}, {1, "JOHN"}, {2, "WILLIAM"}, {3, "07/15/60"}}, 3);
  EXPECT_EQ(outcome.Status(), kExitResult);
  EXPECT_EQ(screen.Form().Text(4), "S-530-429-887-559");
  EntryScreen california(*FindEntry("California"), kShippedData.string());
  ASSERT_TRUE(california.Opened());
  california.Run({{1, "N3"}}, 1);
  EXPECT_EQ(california.Form().Text(2), "EXAMPLE ");
}

}  // namespace
}  // namespace zarn
