// The help viewer: the help file of the screen in front (HelpFile), shown
// modally until Esc.
#pragma once

namespace winsys {
class Form;
}

namespace zarn {

class HelpStack;

// 1 when "&More Details" was visible as the viewer opened.
extern int MoreWasVisible;

void DesignHelp(winsys::Form& form);

// The command of "&Help" (F1): shows the stack's HelpFile; a second F1 while the viewer
// is up does nothing.
void ShowHelp(const HelpStack& help);

}  // namespace zarn
