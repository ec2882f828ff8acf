// The selection list Selist: every entry the program knows, and the dispatch
// of a chosen entry to its information text, calculator or validator.
#pragma once

#include <string>

namespace winsys {
class Form;
class ListBox;
}  // namespace winsys

namespace zarn {

struct ProgramState;

void DesignSelist(winsys::Form& form, ProgramState& state);

winsys::Form& Selist();
winsys::ListBox& LIST1();

// The text of the selected entry of LIST1.
std::string SelectedListText();

// Acts on the selected entry: its information text, calculator or validator.
void DispatchSelection(ProgramState& state);

}  // namespace zarn
