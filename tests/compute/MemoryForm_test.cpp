#include "compute/MemoryForm.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zarn {
namespace {

// Everything a caller can read from the form, as one text, so that a
// difference shows where it is.
std::string Describe(const MemoryForm& form) {
  std::string out = "title=" + form.Title() + " entry=" + form.SelectedEntry() +
                    " info=" + std::to_string(form.InfoVisible()) + " shown=" + std::to_string(form.Shown()) +
                    " focus=" + std::to_string(form.FocusedField()) +
                    " bells=" + std::to_string(form.Bells()) +
                    " outcome=" + std::string(OutcomeName(form.LastOutcome())) + "\n";
  for (int i = 0; i <= kInstructionsLabel; ++i) {
    const struct MemoryForm::Label& label = form.LabelAt(i);
    out += "label " + std::to_string(i) + " '" + label.caption + "' " + std::to_string(label.visible) + " " +
           std::to_string(label.top) + " " + std::to_string(label.height) + "\n";
  }
  for (int i = 0; i < kFieldCount; ++i) {
    const MemoryForm::Field& field = form.FieldAt(i);
    out += "field " + std::to_string(i) + " '" + field.text + "' " + std::to_string(field.width) + " " +
           std::to_string(field.visible) + " " + std::to_string(field.selStart) + " " +
           std::to_string(field.selLength) + "\n";
  }
  for (const MemoryForm::FileError& e : form.FileErrors())
    out += "file error " + e.fileName + " " + e.errorText + "\n";
  return out;
}

// A form as a screen's set-up leaves it.
MemoryForm SetUpForm(const std::string& caption = "Number:") {
  MemoryForm form("Visa");
  form.SetInfoVisible(false);
  form.SetTitle("Visa");
  form.SetLabel(1, caption);
  form.SetLabelVisible(1, true);
  form.SetLabel(2, "Result:");
  form.SetLabelVisible(2, true);
  form.SetLabel(kInstructionsLabel, " Enter a number.\n Spaces or dashes may stand between the groups.");
  form.SetLabelVisible(kInstructionsLabel, true);
  form.SetFieldVisible(1, true);
  form.SetFieldVisible(2, true);
  form.SetWidth(1, 20);
  form.SetWidth(2, 7);
  form.SetText(2, "PASSED");
  form.ShowForm();
  return form;
}

struct ChangeCase {
  const char* what;
  std::function<void(MemoryForm&)> change;
};

const std::vector<ChangeCase>& Changes() {
  static const std::vector<ChangeCase> cases = {
      {"field text", [](MemoryForm& f) { f.SetText(1, "4111-1111-1111-1111"); }},
      {"text of a field set up with one", [](MemoryForm& f) { f.SetText(2, "BAD #"); }},
      {"selection",
       [](MemoryForm& f) {
         f.SetFocus(2);
         f.SelectFocusedText();
       }},
      {"focus and bell",
       [](MemoryForm& f) {
         f.SetFocus(4);
         f.Beep();
       }},
      {"field width", [](MemoryForm& f) { f.SetWidth(5, 3); }},
      {"field hidden", [](MemoryForm& f) { f.SetFieldVisible(1, false); }},
      {"caption", [](MemoryForm& f) { f.SetLabel(3, "Extra:"); }},
      {"instructions", [](MemoryForm& f) { f.SetLabel(kInstructionsLabel, "Other text"); }},
      {"label visibility, top and height",
       [](MemoryForm& f) {
         f.SetLabelVisible(0, true);
         f.SetLabelTop(kInstructionsLabel, 3);
         f.SetLabelHeight(kInstructionsLabel, 9);
       }},
      {"title", [](MemoryForm& f) { f.SetTitle("Other"); }},
      {"info box and showing",
       [](MemoryForm& f) {
         f.SetInfoVisible(true);
         f.ShowForm();
       }},
      {"file error", [](MemoryForm& f) { f.ShowFileError("VS.DAT", "File not found"); }},
      {"outcome", [](MemoryForm& f) { f.SetOutcome(Outcome::BadNumber); }},
      {"everything at once",
       [](MemoryForm& f) {
         for (int i = 0; i < kFieldCount; ++i) f.SetText(i, "x" + std::to_string(i));
         for (int i = 0; i <= kInstructionsLabel; ++i) f.SetLabel(i, "y" + std::to_string(i));
         f.SetTitle("z");
         f.ShowFileError("A", "B");
       }},
  };
  return cases;
}

TEST(MemoryFormResetTest, EveryChangeIsUndoneOnTheFirstAndOnLaterResets) {
  const MemoryForm saved = SetUpForm();
  for (const ChangeCase& c : Changes()) {
    SCOPED_TRACE(c.what);
    MemoryForm form = saved;
    for (int round = 0; round < 3; ++round) {
      SCOPED_TRACE(round);
      c.change(form);
      ASSERT_NE(Describe(form), Describe(saved)) << "the change changes nothing";
      form.ResetTo(saved);
      EXPECT_EQ(Describe(form), Describe(saved));
    }
  }
}

TEST(MemoryFormResetTest, ChangesOfDifferentRunsDoNotMix) {
  // Each run touches something else; every reset must still give the saved form.
  const MemoryForm saved = SetUpForm();
  MemoryForm form("Other");  // starts as a different form altogether
  for (const ChangeCase& c : Changes()) {
    SCOPED_TRACE(c.what);
    form.ResetTo(saved);
    EXPECT_EQ(Describe(form), Describe(saved));
    c.change(form);
  }
  form.ResetTo(saved);
  EXPECT_EQ(Describe(form), Describe(saved));
}

TEST(MemoryFormResetTest, AChangedSavedFormIsCopiedWhole) {
  struct SavedChange {
    const char* what;
    std::function<void(MemoryForm&)> change;
  };
  const std::vector<SavedChange> cases = {
      {"a caption set", [](MemoryForm& s) { s.SetLabel(1, "Card:"); }},
      {"a text set", [](MemoryForm& s) { s.SetText(1, "4"); }},
      // Made by the same calls, so it has seen as many changes as the form
      // it replaces.
      {"another form assigned", [](MemoryForm& s) { s = SetUpForm("Card:"); }},
  };
  for (const SavedChange& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryForm saved = SetUpForm();
    MemoryForm form = saved;
    form.ResetTo(saved);
    form.SetText(2, "FAILED");
    c.change(saved);
    form.ResetTo(saved);
    EXPECT_EQ(Describe(form), Describe(saved));
  }
}

TEST(MemoryFormResetTest, ResettingToAnotherSavedFormGivesThatForm) {
  const MemoryForm first = SetUpForm("First:");
  const MemoryForm second = SetUpForm("Second:");
  MemoryForm form = first;
  form.ResetTo(first);
  form.SetText(1, "123");
  form.ResetTo(second);
  EXPECT_EQ(Describe(form), Describe(second));
  form.SetText(1, "456");
  form.ResetTo(first);
  EXPECT_EQ(Describe(form), Describe(first));
}

TEST(MemoryFormResetTest, FieldsGivenNewTextsGetEverythingElseBack) {
  // Each change, then a reset that leaves the texts of fields 1 and 5 to
  // be replaced, then the new texts: the saved form with those texts.
  const MemoryForm saved = SetUpForm();
  MemoryForm expected = saved;
  expected.AssignText(1, "4111");
  expected.AssignText(5, "");
  for (const ChangeCase& c : Changes()) {
    SCOPED_TRACE(c.what);
    MemoryForm form = saved;
    for (int round = 0; round < 3; ++round) {
      SCOPED_TRACE(round);
      c.change(form);
      form.SetFocus(1);
      form.SelectFocusedText();  // a selection in a field given a new text
      form.ResetTo(saved, (1u << 1) | (1u << 5));
      form.AssignText(1, "4111");
      form.AssignText(5, "");
      EXPECT_EQ(Describe(form), Describe(expected));
    }
  }
}

TEST(MemoryFormResetTest, ResettingToItselfKeepsTheForm) {
  MemoryForm form = SetUpForm();
  form.SetText(1, "4111");
  const std::string before = Describe(form);
  form.ResetTo(form);
  EXPECT_EQ(Describe(form), before);
}

TEST(MemoryFormTextTest, AnEqualTextChangesNothingAndADifferentOneEmptiesTheSelection) {
  // As the screen's form takes it: setting the text a field holds leaves
  // the field as it is, its selection too.
  MemoryForm form = SetUpForm();
  form.SetText(1, "4111");
  form.SetFocus(1);
  form.SelectFocusedText();
  ASSERT_EQ(form.FieldAt(1).selLength, 4);
  const MemoryForm selected = form;
  form.ResetTo(selected);
  form.SetText(1, std::string("4111"));
  EXPECT_EQ(Describe(form), Describe(selected));
  EXPECT_EQ(form.ChangedFields(), 0u);
  form.SetText(1, form.Text(1));  // the field's own text
  EXPECT_EQ(Describe(form), Describe(selected));
  form.SetText(1, "4112");
  EXPECT_EQ(form.FieldAt(1).text, "4112");
  EXPECT_EQ(form.FieldAt(1).selLength, 0);
  EXPECT_EQ(form.ChangedFields(), 1u << 1);
  // AssignText puts the text in all the same, as typing it would.
  form.SetFocus(1);
  form.SelectFocusedText();
  form.AssignText(1, "4112");
  EXPECT_EQ(form.FieldAt(1).selLength, 0);
}

TEST(MemoryFormTextTest, APartOfItsOwnTextCanBeAssigned) {
  MemoryForm form = SetUpForm();
  form.SetText(1, "4111-2222");
  form.AssignText(1, std::string_view(form.Text(1)).substr(5));
  EXPECT_EQ(form.Text(1), "2222");
  form.AssignText(2, form.Text(1));
  EXPECT_EQ(form.Text(2), "2222");
}

}  // namespace
}  // namespace zarn
