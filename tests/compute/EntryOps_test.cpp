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

// A form that takes the interface's own UppercaseTexts and FirstEmptyField:
// every call goes to the memory form, but for those two, which this form
// does not replace.
class ForwardingFields : public EntryFields {
 public:
  explicit ForwardingFields(MemoryForm& form) : form_(form) {}
  const std::string& Title() const override { return form_.Title(); }
  void SetTitle(const std::string& caption) override { form_.SetTitle(caption); }
  const std::string& Label(int i) const override { return form_.Label(i); }
  void SetLabel(int i, const std::string& caption) override { form_.SetLabel(i, caption); }
  bool LabelVisible(int i) const override { return form_.LabelVisible(i); }
  void SetLabelVisible(int i, bool visible) override { form_.SetLabelVisible(i, visible); }
  void SetLabelTop(int i, int top) override { form_.SetLabelTop(i, top); }
  void SetLabelHeight(int i, int height) override { form_.SetLabelHeight(i, height); }
  const std::string& Text(int i) const override { return form_.Text(i); }
  void SetText(int i, const std::string& text) override { form_.SetText(i, text); }
  int Width(int i) const override { return form_.Width(i); }
  void SetWidth(int i, int width) override { form_.SetWidth(i, width); }
  bool FieldVisible(int i) const override { return form_.FieldVisible(i); }
  void SetFieldVisible(int i, bool visible) override { form_.SetFieldVisible(i, visible); }
  void SetInfoVisible(bool visible) override { form_.SetInfoVisible(visible); }
  int FocusedField() const override { return form_.FocusedField(); }
  void SetFocus(int i) override { form_.SetFocus(i); }
  void SelectFocusedText() override { form_.SelectFocusedText(); }
  std::string SelectedEntry() const override { return form_.SelectedEntry(); }
  void ShowForm() override { form_.ShowForm(); }
  void Beep() override { form_.Beep(); }
  void ShowFileError(const std::string& fileName, const std::string& errorText) override {
    form_.ShowFileError(fileName, errorText);
  }

 private:
  MemoryForm& form_;
};

TEST(FocusFirstEmptyFieldTest, TheSameOnTheMemoryFormAndOnAnyForm) {
  // Every pattern of empty fields: the first empty one of TEXT2(0) to (4)
  // gets the focus and is given, or 5 and the focus stays.
  for (unsigned empty = 0; empty < (1u << kFieldCount); ++empty) {
    MemoryForm memory;
    for (int i = 0; i < kFieldCount; ++i) memory.SetText(i, (empty >> i & 1) != 0 ? "" : "X");
    memory.SetFocus(5);
    MemoryForm other = memory;
    ForwardingFields forwarding(other);
    int expected = 5;
    for (int i = 4; i >= 0; --i) {
      if ((empty >> i & 1) != 0) expected = i;
    }
    EXPECT_EQ(FocusFirstEmptyField(memory), expected) << empty;
    EXPECT_EQ(FocusFirstEmptyField(forwarding), expected) << empty;
    EXPECT_EQ(memory.FocusedField(), expected) << empty;
    EXPECT_EQ(other.FocusedField(), expected) << empty;
  }
}

TEST(UppercaseFieldsTest, InPlaceOnTheMemoryFormAsSetTextOnAnyForm) {
  // The memory form puts the capitals in where the text stands; any other
  // form sets the text in capitals. Both leave the same fields: the texts,
  // the selection (emptied only when the text changes) and what changed.
  for (const char* text : {"smith", "SMITH", "", "a", "Z", "mIxEd 12", "\x81x"}) {
    for (int selected = 0; selected < kFieldCount; ++selected) {
      MemoryForm inPlace;
      for (int i = 0; i < kFieldCount; ++i) inPlace.SetText(i, text);
      inPlace.SetFocus(selected);
      inPlace.SelectFocusedText();
      const MemoryForm before = inPlace;
      inPlace.ResetTo(before);
      MemoryForm set = before;
      set.ResetTo(before);
      ForwardingFields forwarding(set);
      UppercaseFields(inPlace);
      UppercaseFields(forwarding);
      for (int i = 0; i < kFieldCount; ++i) {
        SCOPED_TRACE(testing::Message() << text << " field " << i << " selected " << selected);
        EXPECT_EQ(inPlace.FieldAt(i).text, set.FieldAt(i).text);
        EXPECT_EQ(inPlace.FieldAt(i).selStart, set.FieldAt(i).selStart);
        EXPECT_EQ(inPlace.FieldAt(i).selLength, set.FieldAt(i).selLength);
      }
      EXPECT_EQ(inPlace.ChangedFields(), set.ChangedFields()) << text;
    }
  }
}

}  // namespace
}  // namespace zarn
