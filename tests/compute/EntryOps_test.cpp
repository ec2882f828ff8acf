#include "compute/EntryOps.h"

#include <gtest/gtest.h>

#include <string>

#include "compute/MemoryForm.h"

namespace zarn {
namespace {

TEST(UppercaseFieldsTest, SmallLettersOfEveryFieldButTheDateBecomeCapitals) {
  const struct {
    const char* text;
    const char* upper;
  } cases[] = {
      {"smith", "SMITH"},       {"O'brien-jones", "O'BRIEN-JONES"}, {"SMITH", "SMITH"}, {"", ""},
      {"az AZ 09", "AZ AZ 09"}, {"\x81\x82x", "\x81\x82X"},         {"`{", "`{"},       {"m", "M"},
  };
  for (const auto& c : cases) {
    MemoryForm form;
    for (int i = 0; i < kFieldCount; ++i) form.SetText(i, c.text);
    const MemoryForm before = form;
    form.ResetTo(before);
    UppercaseFields(form);
    for (int i = 0; i < kFieldCount; ++i) {
      EXPECT_EQ(form.Text(i), i == 3 ? c.text : c.upper) << i << " " << c.text;
    }
    // A field that holds no small letter is not set again.
    const bool changes = std::string(c.text) != c.upper;
    EXPECT_EQ(form.ChangedFields(), changes ? 0b110111u : 0u) << c.text;
  }
}

}  // namespace
}  // namespace zarn
