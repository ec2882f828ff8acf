// The entry form Reader: the screen of every calculator and validator and of
// every information text, with the More Details view.
#pragma once

#include <string>

namespace winsys {
class Form;
class Label;
class TextBox;
}  // namespace winsys

namespace zarn {

struct ProgramState;

// Builds the form's controls with their design values and attaches its
// handlers, which keep a reference to `state`.
void DesignReader(winsys::Form& form, ProgramState& state);

// The form and its controls, by name (reaching them loads the form).
winsys::Form& Reader();
winsys::Label& LABEL1();
winsys::Label& LABEL2(int i);
winsys::TextBox& TEXT1();
winsys::TextBox& TEXT2(int i);

// 0 when the information text of DatFile is now on screen, 1 when there was
// nothing to show.
int ShowInfoText(ProgramState& state);

// The whole content of a file, or "" after the "File Error" box.
std::string ReadTextFile(const std::string& name);

// The "File Error" box: "File ", the name, a line feed and the error text.
void ShowFileErrorBox(const std::string& name, const std::string& errorText);

// The command of "&More Details": the information text over the fields.
void MoreDetails(ProgramState& state);

// Sets EntryState to 1, unloads the entry form and hides "&More Details".
void CloseEntryForm();

}  // namespace zarn
