#include "engine/EntryScreen.h"

#include <gtest/gtest.h>

#include <string>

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
    EXPECT_EQ(IsMarkerText(c.text), c.marker) << testing::PrintToString(c.text);
  }
}

}  // namespace
}  // namespace zarn
