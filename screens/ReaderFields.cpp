/*
 * Passes the calculators' calls on to the controls of the Reader form. The class keeps no copy of
 * what the form shows: controls are looked up at each call, so separate objects see the same form,
 * and reaching a control after an unload loads the form again. ShowForm looks for a visible field
 * to focus, so the fields must be made visible before it is called.
 */
#include "screens/ReaderFields.h"

#include "screens/EntryForm.h"
#include "screens/SelectionList.h"
#include "winsys/controls/Label.h"
#include "winsys/controls/TextBox.h"
#include "winsys/core/Application.h"

namespace zarn {

const std::string& ReaderFields::Title() const { return LABEL1().Caption(); }
void ReaderFields::SetTitle(const std::string& caption) { LABEL1().SetCaption(caption); }
const std::string& ReaderFields::Label(int i) const { return LABEL2(i).Caption(); }
void ReaderFields::SetLabel(int i, const std::string& caption) { LABEL2(i).SetCaption(caption); }
bool ReaderFields::LabelVisible(int i) const { return LABEL2(i).Visible(); }
void ReaderFields::SetLabelVisible(int i, bool visible) { LABEL2(i).SetVisible(visible); }
void ReaderFields::SetLabelTop(int i, int top) { LABEL2(i).SetTop(top); }
void ReaderFields::SetLabelHeight(int i, int height) { LABEL2(i).SetHeight(height); }
const std::string& ReaderFields::Text(int i) const { return TEXT2(i).Text(); }
// An equal text is not set again, which leaves the box untouched.
void ReaderFields::SetText(int i, const std::string& text) {
  if (TEXT2(i).Text() != text) TEXT2(i).SetText(text);
}
int ReaderFields::Width(int i) const { return TEXT2(i).Width(); }
void ReaderFields::SetWidth(int i, int width) { TEXT2(i).SetWidth(width); }
bool ReaderFields::FieldVisible(int i) const { return TEXT2(i).Visible(); }
void ReaderFields::SetFieldVisible(int i, bool visible) { TEXT2(i).SetVisible(visible); }
void ReaderFields::SetInfoVisible(bool visible) { TEXT1().SetVisible(visible); }

// Gives kNoField when nothing has the focus or when it is on another control, such as TEXT1.
int ReaderFields::FocusedField() const {
  const winsys::Control* active = Reader().ActiveControl();
  if (active == nullptr || !winsys::SameName(active->Name(), "TEXT2")) return kNoField;
  return active->Index();
}

void ReaderFields::SetFocus(int i) { TEXT2(i).SetFocus(); }

// Acts on whichever text box has the focus, TEXT1 included: "1234" gets start 0 and length 4. In a
// field, the selection is what FieldKeyRule receives with the next key.
void ReaderFields::SelectFocusedText() {
  if (auto* box = dynamic_cast<winsys::TextBox*>(Reader().ActiveControl())) {
    box->SetSelStart(0);
    box->SetSelLength(static_cast<int>(box->Text().size()));
  }
}

std::string ReaderFields::SelectedEntry() const { return SelectedListText(); }

void ReaderFields::ShowForm() {
  Reader().Move(1, 1);
  Reader().Show();
  const winsys::Control* active = Reader().ActiveControl();
  // A visible control keeps the focus; otherwise it goes to the first visible field, or stays as
  // it is when there is none.
  if (active == nullptr || !active->Visible()) {
    for (int i = 0; i < kFieldCount; ++i) {
      if (TEXT2(i).Visible()) {
        TEXT2(i).SetFocus();
        break;
      }
    }
  }
  // ReaderUnload hides both items again.
  for (const char* name : {"MOREMNU", "RAPIDPRNMNU"}) {
    if (winsys::MenuItem* item = winsys::Menus().Find(name)) item->SetVisible(true);
  }
}

void ReaderFields::Beep() { winsys::Beep(); }

void ReaderFields::ShowFileError(const std::string& fileName, const std::string& errorText) {
  ShowFileErrorBox(fileName, errorText);
}

}  // namespace zarn
