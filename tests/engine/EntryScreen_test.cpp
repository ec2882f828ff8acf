#include "engine/EntryScreen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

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

// The screens of one entry on several threads at once, each with its own
// inputs in the same order, give what one screen gives alone: the compute
// steps share nothing. Every calculator and validator entry is tried.
TEST(EntryScreenThreads, ScreensOnSeveralThreadsGiveTheResultsOfOne) {
  const std::vector<std::string> pool = {"SMITH",
                                         "ROBIN",
                                         "JOHN",
                                         "LOUISE",
                                         "MARY ANN",
                                         "Q",
                                         "",
                                         "07/15/60",
                                         "071560",
                                         "13/01/60",
                                         "F",
                                         "M",
                                         "N3",
                                         "K123456",
                                         "1990",
                                         "JONESRT330KS",
                                         "234567890",
                                         "1955",
                                         "306913578155",
                                         "4111111111111111",
                                         "378282246310005",
                                         "046454286",
                                         "5105-1051-0510-5100",
                                         "z"};
  for (const Entry& entry : EntryTable()) {
    if (entry.kind == EntryKind::Information) continue;
    SCOPED_TRACE(entry.text);
    EntryScreen alone(entry, kShippedData.string());
    ASSERT_TRUE(alone.Opened());
    std::mt19937 rng(static_cast<unsigned>(std::string(entry.text).size()));
    struct Input {
      std::vector<FieldInput> fields;
      int enter;
    };
    std::vector<Input> inputs;
    for (int i = 0; i < 300; ++i) {
      Input input;
      for (const ScreenField& field : alone.Fields()) {
        std::string text = pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(rng)];
        if (text.size() > static_cast<std::size_t>(field.capacity)) text.resize(field.capacity);
        input.fields.push_back({field.index, text});
      }
      const std::size_t enter = std::uniform_int_distribution<std::size_t>(0, alone.Fields().size() - 1)(rng);
      input.enter = alone.Fields()[enter].index;
      inputs.push_back(std::move(input));
    }
    const auto runAll = [&inputs](EntryScreen& screen) {
      std::vector<std::string> results;
      for (const Input& input : inputs) {
        const RunOutcome outcome = screen.Run(input.fields, input.enter);
        std::string result = std::to_string(outcome.Status());
        for (int i = 0; i < kFieldCount; ++i) result += "|" + screen.Form().Text(i);
        results.push_back(result + "|" + std::to_string(screen.Form().FocusedField()));
      }
      return results;
    };
    const std::vector<std::string> expected = runAll(alone);

    constexpr int kThreads = 4;
    std::vector<std::vector<std::string>> got(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([&, t] {
        EntryScreen screen(entry, kShippedData.string());
        if (screen.Opened()) got[static_cast<std::size_t>(t)] = runAll(screen);
      });
    }
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t)
      EXPECT_EQ(got[static_cast<std::size_t>(t)], expected) << "thread " << t;
  }
}

}  // namespace
}  // namespace zarn
