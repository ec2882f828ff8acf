// The narrow interface through which calculators and validators work on the
// entry form Reader: the title LABEL1, the field captions LABEL2(0) to
// LABEL2(5), the instructions LABEL2(6), the fields TEXT2(0) to TEXT2(5), focus,
// selection and the bell. The real entry form implements it for the screen; the
// in-memory form (MemoryForm) implements it for tests and the command line.
#pragma once

#include <cstdint>
#include <string>

#include "compute/Outcome.h"

namespace zarn {

inline constexpr int kFieldCount = 6;         // TEXT2(0) to TEXT2(5)
inline constexpr int kInstructionsLabel = 6;  // LABEL2(6)
inline constexpr int kDesignFieldWidth = 42;
inline constexpr int kNoField = -1;  // the focus is not on a TEXT2 field

class EntryFields {
 public:
  virtual ~EntryFields() = default;

  // Title(), Label(i) and Text(i) give the form's own text, valid until that
  // item is next changed; copy it to keep it across a change.

  // LABEL1: the title line.
  virtual const std::string& Title() const = 0;
  virtual void SetTitle(const std::string& caption) = 0;

  // LABEL2(i), i from 0 to 6.
  virtual const std::string& Label(int i) const = 0;
  virtual void SetLabel(int i, const std::string& caption) = 0;
  virtual bool LabelVisible(int i) const = 0;
  virtual void SetLabelVisible(int i, bool visible) = 0;
  virtual void SetLabelTop(int i, int top) = 0;
  virtual void SetLabelHeight(int i, int height) = 0;

  // TEXT2(i), i from 0 to 5. A field may hold more characters than its width.
  virtual const std::string& Text(int i) const = 0;
  virtual void SetText(int i, const std::string& text) = 0;
  virtual int Width(int i) const = 0;
  virtual void SetWidth(int i, int width) = 0;
  // Puts the small letters a to z of each TEXT2(i) of `fields` (bit i for
  // TEXT2(i)) in capitals, one field after another, as SetText of the text
  // in capitals does; nothing to a text without any. A form may change the
  // texts where they stand.
  virtual void UppercaseTexts(std::uint32_t fields);
  // The first of TEXT2(0) to TEXT2(last) whose text is empty; last + 1 when
  // none is.
  virtual int FirstEmptyField(int last) const;
  virtual bool FieldVisible(int i) const = 0;
  virtual void SetFieldVisible(int i, bool visible) = 0;

  // TEXT1, the information text box.
  virtual void SetInfoVisible(bool visible) = 0;

  // The TEXT2 field that has the focus, or kNoField.
  virtual int FocusedField() const = 0;
  virtual void SetFocus(int i) = 0;
  // Selects the whole text of the control that has the focus.
  virtual void SelectFocusedText() = 0;

  // The text of the entry chosen in the selection list (LIST1).
  virtual std::string SelectedEntry() const = 0;

  // Moves the form to row 1, column 1, shows it (the focus goes to the first
  // visible field) and makes the More Details and RapidPrint menu items visible.
  virtual void ShowForm() = 0;

  // The console bell.
  virtual void Beep() = 0;

  // A data file could not be read: the "File Error" box on the screen, a
  // message on standard error on the command line.
  virtual void ShowFileError(const std::string& fileName, const std::string& errorText) = 0;

  // What the compute step that has just run gave, as a value; every compute
  // step sets it once it knows. The screen's form has no use for it; the
  // in-memory form keeps it for the command line and the library.
  virtual void SetOutcome(Outcome /*outcome*/) {}
};

}  // namespace zarn
