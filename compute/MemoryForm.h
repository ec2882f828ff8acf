// An entry form held in memory: the same controls and design values as the
// screen's Reader, without a screen. Tests and the command line run the
// calculators on it.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/ShortCopy.h"
#include "compute/EntryFields.h"

namespace zarn {

class MemoryForm final : public EntryFields {
 public:
  struct Label {
    std::string caption;
    bool visible = false;
    int top = 0;
    int height = 1;
  };
  struct Field {
    std::string text;
    int width = kDesignFieldWidth;
    bool visible = false;
    int selStart = 0;
    int selLength = 0;
  };
  struct FileError {
    std::string fileName;
    std::string errorText;
  };

  explicit MemoryForm(std::string selectedEntry = {});

  const std::string& Title() const override { return title_; }
  void SetTitle(const std::string& caption) override;
  const std::string& Label(int i) const override { return labels_[LabelIndex(i)].caption; }
  void SetLabel(int i, const std::string& caption) override;
  bool LabelVisible(int i) const override { return labels_[LabelIndex(i)].visible; }
  void SetLabelVisible(int i, bool visible) override;
  void SetLabelTop(int i, int top) override;
  void SetLabelHeight(int i, int height) override;
  const std::string& Text(int i) const override { return fields_[FieldIndex(i)].text; }
  // As on the screen's form, a text equal to the field's changes nothing
  // (its selection stays).
  void SetText(int i, const std::string& text) override {
    if (fields_[FieldIndex(i)].text != text) AssignText(i, text);
  }
  // Puts the text into the field, its selection emptied; the text is held
  // elsewhere (or anywhere in this form).
  void AssignText(int i, std::string_view text) {
    Field& f = fields_[FieldIndex(i)];
    CopyText(f.text, text);
    f.selStart = 0;
    f.selLength = 0;
    TouchField(i);
  }
  // In place, as SetText with the text in capitals would leave the field.
  void UppercaseTexts(std::uint32_t fields) override;
  int FirstEmptyField(int last) const override;
  int Width(int i) const override { return fields_[FieldIndex(i)].width; }
  void SetWidth(int i, int width) override;
  bool FieldVisible(int i) const override { return fields_[FieldIndex(i)].visible; }
  void SetFieldVisible(int i, bool visible) override;
  void SetInfoVisible(bool visible) override { infoVisible_ = visible; }
  int FocusedField() const override { return focus_; }
  void SetFocus(int i) override { focus_ = (i >= 0 && i < kFieldCount) ? i : kNoField; }
  void SelectFocusedText() override {
    if (focus_ == kNoField) return;
    Field& f = fields_[FieldIndex(focus_)];
    f.selStart = 0;
    f.selLength = static_cast<int>(f.text.size());
    TouchField(focus_);
  }
  std::string SelectedEntry() const override { return selectedEntry_; }
  void ShowForm() override;
  void Beep() override { ++bells_; }
  void ShowFileError(const std::string& fileName, const std::string& errorText) override;
  void SetOutcome(Outcome outcome) override { outcome_ = outcome; }

  // What a test or the command line looks at afterwards.
  bool InfoVisible() const { return infoVisible_; }
  bool Shown() const { return shown_; }
  int Bells() const { return bells_; }
  // The outcome the last compute step set; Computed on a form no compute
  // step has run on.
  Outcome LastOutcome() const { return outcome_; }
  const std::vector<FileError>& FileErrors() const { return fileErrors_; }
  const Field& FieldAt(int i) const { return fields_.at(static_cast<std::size_t>(i)); }
  const struct Label& LabelAt(int i) const { return labels_.at(static_cast<std::size_t>(i)); }
  void ResetBells() { bells_ = 0; }

  // Makes this form equal to `saved` again. When this form was last made
  // equal to the same saved form by ResetTo and that form has not changed
  // since, only the items this form has changed since are copied back, so a
  // run that changed two field texts costs two copies; otherwise the whole
  // form is copied.
  void ResetTo(const MemoryForm& saved) { ResetTo(saved, 0); }
  // The same for a form whose fields in `replaced` (bit i for TEXT2(i)) are
  // given new texts by AssignText right afterwards: their texts may be left
  // as they are instead of being copied back, since they are replaced.
  void ResetTo(const MemoryForm& saved, std::uint32_t replaced);

  // The fields and the labels changed since the last ResetTo, one bit each
  // (bit i for TEXT2(i) and LABEL2(i)); a bit stays set when a change is
  // undone. Only what has a bit can differ from the form of that ResetTo,
  // besides the focus, the bells, the outcome, and what ChangedOther() tells.
  std::uint32_t ChangedFields() const { return touchedFields_; }
  std::uint32_t ChangedLabels() const { return touchedLabels_; }
  // The title or the file errors.
  bool ChangedOther() const { return touchedRest_; }

 private:
  static std::size_t LabelIndex(int i) {
    if (i < 0 || i > kFieldCount) ThrowOutOfRange("LABEL2 index");
    return static_cast<std::size_t>(i);
  }
  static std::size_t FieldIndex(int i) {
    if (i < 0 || i >= kFieldCount) ThrowOutOfRange("TEXT2 index");
    return static_cast<std::size_t>(i);
  }
  [[noreturn]] static void ThrowOutOfRange(const char* what);
  // to = from, quickly for the short texts of fields; from may be a part of to.
  static void CopyText(std::string& to, std::string_view from) {
    const auto at = reinterpret_cast<std::uintptr_t>(from.data());
    const auto begin = reinterpret_cast<std::uintptr_t>(to.data());
    if (at >= begin && at <= begin + to.size()) {
      to.assign(from.data(), from.size());  // which takes care of the overlap
      return;
    }
    if (from.size() <= to.size()) {
      AssignShort(to, from);  // without a call
      return;
    }
    to.clear();
    to.append(from.data(), from.size());
  }

  void TouchLabel(int i) {
    ++changes_.value;
    touchedLabels_ |= 1u << i;
  }
  void TouchField(int i) {
    ++changes_.value;
    touchedFields_ |= 1u << i;
  }
  void TouchRest() {
    ++changes_.value;
    touchedRest_ = true;
  }

  std::string selectedEntry_;
  std::string title_;
  std::array<struct Label, kFieldCount + 1> labels_{};
  std::array<Field, kFieldCount> fields_{};
  bool infoVisible_ = true;
  bool shown_ = false;
  int focus_ = kNoField;
  int bells_ = 0;
  Outcome outcome_ = Outcome::Computed;
  std::vector<FileError> fileErrors_;

  // What ResetTo needs to copy back: the labels and fields touched (one bit
  // each), and whether the title or the file errors were.
  std::uint32_t touchedLabels_ = 0;
  std::uint32_t touchedFields_ = 0;
  bool touchedRest_ = false;
  // Counts the changes of a form. Being assigned to counts as a change too,
  // so the count of a form never takes a value it had before.
  struct ChangeCount {
    std::uint64_t value = 0;
    ChangeCount() = default;
    ChangeCount(const ChangeCount&) = default;
    ChangeCount& operator=(const ChangeCount& other) {
      value = std::max(value, other.value) + 1;
      return *this;
    }
  };
  ChangeCount changes_;
  const MemoryForm* resetFrom_ = nullptr;  // the form of the last ResetTo
  std::uint64_t resetFromChanges_ = 0;     // its change count then
};

}  // namespace zarn
