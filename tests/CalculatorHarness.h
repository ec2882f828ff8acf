// Test helpers for a calculator on the in-memory entry form: the check of
// the form a calculator's Setup lays out, and one Enter with given fields.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "compute/Calculator.h"
#include "compute/FormLayout.h"
#include "compute/MemoryForm.h"

namespace zarn::testing {

// What a calculator's Setup must show: the help file it names, the title as
// LABEL1 shows it, the layout of the form and the field that has the focus.
struct ExpectedScreen {
  std::string help;
  std::string title;
  FormLayout layout;
  int focus = 0;
};

// Checks a calculator's layout table row by row against the expected one.
inline void ExpectLayoutTable(const FormLayout& table, const FormLayout& expected) {
  EXPECT_EQ(table.title, expected.title);
  ASSERT_EQ(table.rows.size(), expected.rows.size());
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(table.rows[r].field, expected.rows[r].field);
    EXPECT_EQ(table.rows[r].caption, expected.rows[r].caption);
    EXPECT_EQ(table.rows[r].width, expected.rows[r].width);
  }
  EXPECT_EQ(table.instructionsTop, expected.instructionsTop);
  EXPECT_EQ(table.instructionsHeight, expected.instructionsHeight);
  EXPECT_EQ(table.instructions, expected.instructions);
}

// Checks that Setup showed the form laid out as `screen.layout`, that the
// calculator names its help file and that Setup left the help stack to the
// screen.
inline void ExpectFormLayout(const Calculator& calc, const MemoryForm& form, const ExpectedScreen& screen) {
  const FormLayout& layout = screen.layout;
  EXPECT_EQ(calc.HelpFile(), screen.help);
  EXPECT_TRUE(form.Shown());
  EXPECT_FALSE(form.InfoVisible());
  EXPECT_EQ(form.Title(), screen.title);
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
  EXPECT_EQ(form.FocusedField(), screen.focus);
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
