/*
 * Checks how ApplyFormLayout writes a table of rows, title and instructions onto a form, using
 * MemoryForm so that the result can be read back through its getters. Each test builds a form,
 * applies one or two FormLayout tables and compares the outcome. Where a setting that was never
 * written could go unnoticed, the form is given other values first. Applying a layout neither
 * shows the form nor moves the focus; a later ShowForm does both.
 */
#include "compute/FormLayout.h"

#include <gtest/gtest.h>

#include <string>

#include "compute/MemoryForm.h"

namespace zarn {
namespace {

// A form as another layout left it: every row shown with its own caption and
// width, and the information text showing.
MemoryForm FormWithEveryRow(const std::string& selectedEntry) {
  MemoryForm form(selectedEntry);
  for (int i = 0; i < kFieldCount; ++i) {
    form.SetLabel(i, "old " + std::to_string(i));
    form.SetLabelVisible(i, true);
    form.SetFieldVisible(i, true);
    // Widths differ from row to row, so a hidden row that was given a common value or another
    // row's width is noticed: row 2 must still read 32.
    form.SetWidth(i, 30 + i);
  }
  form.SetInfoVisible(true);
  return form;
}

TEST(ApplyFormLayout, ShowsTheRowsOfTheTableAndHidesTheOthers) {
  MemoryForm form = FormWithEveryRow("Somewhere");
  // The rows in any order; row 3 keeps the design width.
  const FormLayout layout{.rows = {{4, "Result:", 11}, {1, "Number:", 9}, {3, "Date:"}}};
  ApplyFormLayout(form, layout);

  struct RowCase {
    bool shown;
    std::string caption;
    int width;
  };
  // Indexed by row number, not by position in the table: the layout names row 4 first, yet its
  // width of 11 is expected at index 4.
  const RowCase rows[kFieldCount] = {
      {false, "old 0", 30},  // hidden rows keep what they had
      {true, "Number:", 9},  {false, "old 2", 32}, {true, "Date:", kDesignFieldWidth},
      {true, "Result:", 11}, {false, "old 5", 35},
  };
  for (int i = 0; i < kFieldCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(form.LabelVisible(i), rows[i].shown);
    EXPECT_EQ(form.FieldVisible(i), rows[i].shown);
    EXPECT_EQ(form.Label(i), rows[i].caption);
    EXPECT_EQ(form.Width(i), rows[i].width);
  }
  EXPECT_FALSE(form.InfoVisible());
}

TEST(ApplyFormLayout, TitleIsTheSelectedEntryUnlessTheTableGivesOne) {
  struct TitleCase {
    std::string title;
    std::string shown;
  };
  const TitleCase cases[] = {
      {"", "Somewhere"},
      {"Own Title", "Own Title"},
  };
  for (const TitleCase& c : cases) {
    SCOPED_TRACE(c.title);
    MemoryForm form("Somewhere");
    // Set beforehand so that a title left untouched fails both cases.
    form.SetTitle("an earlier title");
    ApplyFormLayout(form, {.title = c.title, .rows = {{0, "Name:", 10}}});
    EXPECT_EQ(form.Title(), c.shown);
  }
}

TEST(ApplyFormLayout, PlacesTheInstructions) {
  struct PlaceCase {
    const char* what;
    FormLayout layout;
    int top;
    int height;
  };
  const PlaceCase cases[] = {
      {"the design place", {.rows = {{1, "Number:", 9}}, .instructions = "one\ntwo"}, 14, 4},
      {"moved and higher",
       {.rows = {{1, "Number:", 9}},
        .instructionsTop = 11,
        .instructionsHeight = 6,
        .instructions = "one\ntwo"},
       11,
       6},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryForm form("Somewhere");
    // Top 2 and height 1 match neither case, so the design place, 14 and 4, has to be written even
    // when the table names no place.
    form.SetLabelTop(kInstructionsLabel, 2);
    form.SetLabelHeight(kInstructionsLabel, 1);
    ApplyFormLayout(form, c.layout);
    EXPECT_TRUE(form.LabelVisible(kInstructionsLabel));
    EXPECT_EQ(form.LabelAt(kInstructionsLabel).top, c.top);
    EXPECT_EQ(form.LabelAt(kInstructionsLabel).height, c.height);
    EXPECT_EQ(form.Label(kInstructionsLabel), "one\ntwo");
  }
}

TEST(ApplyFormLayout, LeavesShowingAndFocusToTheCaller) {
  MemoryForm form("Somewhere");
  ApplyFormLayout(form, {.rows = {{2, "Number:", 9}}});
  EXPECT_FALSE(form.Shown());
  EXPECT_EQ(form.FocusedField(), kNoField);
  // Shown afterwards, the focus goes to the first row the table shows.
  form.ShowForm();
  EXPECT_EQ(form.FocusedField(), 2);
}

TEST(ApplyFormLayout, ASecondTableReplacesTheFirst) {
  MemoryForm form("Somewhere");
  ApplyFormLayout(form, {.rows = {{0, "Last Name:", 20}, {1, "First Name:", 20}}, .instructions = "first"});
  // Row 0 stands only in the first table and must be hidden again; row 1 stands in both and goes
  // from width 20 to 9.
  ApplyFormLayout(form, {.rows = {{1, "Number:", 9}}, .instructionsTop = 12, .instructions = "second"});
  EXPECT_FALSE(form.LabelVisible(0));
  EXPECT_FALSE(form.FieldVisible(0));
  EXPECT_TRUE(form.FieldVisible(1));
  EXPECT_EQ(form.Label(1), "Number:");
  EXPECT_EQ(form.Width(1), 9);
  EXPECT_EQ(form.LabelAt(kInstructionsLabel).top, 12);
  EXPECT_EQ(form.Label(kInstructionsLabel), "second");
}

}  // namespace
}  // namespace zarn
