// The About box: the program's title and its maker's name and address. At
// start-up it is a notice that hands over to the selection list after two
// seconds; opened from the menu it stays until a key is pressed.
#pragma once

#include <string>

namespace winsys {
class Form;
}

namespace zarn {

void DesignAbout(winsys::Form& form);

// The text of the box: the title, an empty line, the maker's name and address.
std::string AboutText();

// The command of "&About ZARN": the timer off, the box shown until a key.
void ShowAboutFromMenu();

}  // namespace zarn
