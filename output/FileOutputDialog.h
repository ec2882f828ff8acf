// The File Output dialog, form File: turns disk-file output on and off and
// chooses the output file with a name box, a file list, a directory list and
// a drive list. It is the only place where FileOutputOn and OutputFile
// (of the program's DiskFileOutput) change. "&Disk File Output" (Ctrl+D) shows it modally.
#pragma once

#include <cstdint>

namespace winsys {
class Form;
class CheckBox;
class TextBox;
class FileListBox;
class DirListBox;
class DriveListBox;
class CommandButton;
}  // namespace winsys

namespace zarn {

class HelpStack;
struct DiskFileOutput;

// Adds the controls and handlers of the form File to a new form. The dialog
// sets `output` and opens its help context on `help`; both must outlive the
// form.
void DesignFileOutput(winsys::Form& form, DiskFileOutput& output, HelpStack& help);

// The command of "&Disk File Output": shows the dialog modally (does nothing
// while it is open already).
void ShowFileOutput();

// 1 while the highlight of the directory list was moved without that
// directory being opened.
extern int16_t DirPending;

// The OK action: Enter anywhere in the dialog, the OK button, a double click
// in the file list.
void FileOkAction(DiskFileOutput& output);
// The Cancel action: the Cancel button, Esc while it is shown.
void FileCancelAction();

winsys::Form& FileForm();
winsys::CheckBox& OutputChk();
winsys::TextBox& FileText1();
winsys::FileListBox& File1();
winsys::DirListBox& Dir1();
winsys::DriveListBox& Drive1();
winsys::CommandButton& Command1();
winsys::CommandButton& Command2();

}  // namespace zarn
