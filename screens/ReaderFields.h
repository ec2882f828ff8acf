// The entry form Reader seen through the calculators' narrow interface.
#pragma once

#include "compute/EntryFields.h"

namespace zarn {

// The calculators' interface on the live form; the tests run the same calculators on a MemoryForm
// instead. Objects are cheap and short-lived: RunCalculator and RapidPrint each make their own.
class ReaderFields : public EntryFields {
 public:
  const std::string& Title() const override;
  void SetTitle(const std::string& caption) override;
  // Label indexes run from 0 to 6, where 6 is the instructions text; field indexes stop at 5.
  const std::string& Label(int i) const override;
  void SetLabel(int i, const std::string& caption) override;
  bool LabelVisible(int i) const override;
  void SetLabelVisible(int i, bool visible) override;
  void SetLabelTop(int i, int top) override;
  void SetLabelHeight(int i, int height) override;
  const std::string& Text(int i) const override;
  void SetText(int i, const std::string& text) override;
  int Width(int i) const override;
  void SetWidth(int i, int width) override;
  bool FieldVisible(int i) const override;
  void SetFieldVisible(int i, bool visible) override;
  void SetInfoVisible(bool visible) override;
  int FocusedField() const override;
  void SetFocus(int i) override;
  void SelectFocusedText() override;
  std::string SelectedEntry() const override;
  void ShowForm() override;
  void Beep() override;
  void ShowFileError(const std::string& fileName, const std::string& errorText) override;
};

}  // namespace zarn
