#include "compute/FieldKeyRule.h"

#include <gtest/gtest.h>

namespace zarn {
namespace {

struct KeyCase {
  const char* name;
  std::string text;
  int width;
  std::string selected;
  int key;
  FieldKeyVerdict verdict;
};

TEST(FieldKeyRule, FullFieldsRefusePrintableKeysUnlessAllIsSelected) {
  const std::string full41(41, 'X');
  const KeyCase cases[] = {
      {"room left", "ABC", 42, "", 'D', FieldKeyVerdict::Pass},
      {"40 of 41 typed", std::string(40, 'X'), 42, "", 'D', FieldKeyVerdict::Pass},
      {"41 typed: full", full41, 42, "", 'D', FieldKeyVerdict::Discard},
      {"full, part selected", full41, 42, "XX", 'D', FieldKeyVerdict::Discard},
      {"full, all selected", full41, 42, full41, 'D', FieldKeyVerdict::ClearThenPass},
      {"blank is printable", full41, 42, "", ' ', FieldKeyVerdict::Discard},
      {"tilde is printable", full41, 42, "", '~', FieldKeyVerdict::Discard},
      {"code above 126 passes", full41, 42, "", 200, FieldKeyVerdict::Pass},
      {"code 254 passes", full41, 42, "", 254, FieldKeyVerdict::Pass},
      {"backspace passes", full41, 42, "", 8, FieldKeyVerdict::Pass},
      {"width 1 empty: whole (empty) text selected", "", 1, "", 'M', FieldKeyVerdict::ClearThenPass},
      {"width 1 holding one", "M", 1, "", 'F', FieldKeyVerdict::Discard},
      {"width 9 holding 8", "07/15/60", 9, "", '1', FieldKeyVerdict::Discard},
      {"width 9 holding 7", "07/15/6", 9, "", '0', FieldKeyVerdict::Pass},
      {"longer than width, all selected", std::string(50, 'Y'), 10, std::string(50, 'Y'), 'Z',
       FieldKeyVerdict::ClearThenPass},
      {"width 0", "", 0, "", 'A', FieldKeyVerdict::ClearThenPass},
  };
  for (const KeyCase& c : cases) {
    EXPECT_EQ(FieldKeyRule(c.text, c.width, c.selected, c.key), c.verdict) << c.name;
  }
}

}  // namespace
}  // namespace zarn
