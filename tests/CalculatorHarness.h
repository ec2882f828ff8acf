// Test helpers for a calculator on the in-memory entry form: the check of
// the form a calculator's Setup lays out, and one Enter with given fields.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "compute/Calculator.h"
#include "compute/MemoryForm.h"

namespace zarn::testing {

// The form a calculator's Setup lays out.
struct FormLayout {
  std::string help;   // the help file it names for the screen
  std::string title;  // LABEL1
  struct Row {
    int field;
    std::string caption;
    int width;
  };
  std::vector<Row> rows;  // the rows shown; the other fields and captions are hidden
  int instructionsTop = 0;
  int instructionsHeight = 0;
  std::string instructions;
  int focus = 0;
};

// Checks that Setup showed the form laid out as `layout`, that the calculator
// names its help file and that Setup left the help stack to the screen.
inline void ExpectFormLayout(const Calculator& calc, const MemoryForm& form, const FormLayout& layout) {
  EXPECT_EQ(calc.HelpFile(), layout.help);
  EXPECT_TRUE(form.Shown());
  EXPECT_FALSE(form.InfoVisible());
  EXPECT_EQ(form.Title(), layout.title);
  for (int i = 0; i < kFieldCount; ++i) {
    SCOPED_TRACE(i);
    const FormLayout::Row* row = nullptr;
    for (const FormLayout::Row& r : layout.rows) {
      if (r.field == i) row = &r;
    }
    EXPECT_EQ(form.LabelVisible(i), row != nullptr);
    EXPECT_EQ(form.FieldVisible(i), row != nullptr);
    if (row != nullptr) {
      EXPECT_EQ(form.Label(i), row->caption);
      EXPECT_EQ(form.Width(i), row->width);
    }
  }
  EXPECT_TRUE(form.LabelVisible(kInstructionsLabel));
  EXPECT_EQ(form.LabelAt(kInstructionsLabel).top, layout.instructionsTop);
  EXPECT_EQ(form.LabelAt(kInstructionsLabel).height, layout.instructionsHeight);
  EXPECT_EQ(form.Label(kInstructionsLabel), layout.instructions);
  EXPECT_EQ(form.FocusedField(), layout.focus);
}

// One Enter: fills the fields, puts the focus on `focus`, clears the bell
// count and runs Compute, which must succeed.
inline void EnterInput(Calculator& calc, MemoryForm& form,
                       const std::vector<std::pair<int, std::string>>& fields, int focus) {
  for (const auto& [field, text] : fields) form.SetText(field, text);
  form.SetFocus(focus);
  form.ResetBells();
  ASSERT_TRUE(calc.Compute(form));
}

}  // namespace zarn::testing
