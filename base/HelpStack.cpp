/*
 * Keeps the help names in a fixed array with the current one at the front; each new name goes
 * through FixedHelpName, so every stored element has 12 characters.
 */
#include "base/HelpStack.h"

namespace zarn {

std::string FixedHelpName(const std::string& name) {
  std::string fixed = name.substr(0, kHelpNameLength);
  fixed.resize(kHelpNameLength, ' ');
  return fixed;
}

void HelpStack::Reset() {
  elements_[0] = FixedHelpName("ZARN.HLP");
  for (std::size_t i = 1; i < kHelpStackDepth; ++i) elements_[i] = FixedHelpName("");
}

std::string HelpStack::HelpFileName() const {
  std::string name = elements_[0];
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

void HelpStack::SetHelpFile(const std::string& name) { elements_[0] = FixedHelpName(name); }

void HelpStack::PushHelp(const std::string& name) {
  // Copies from the deepest element upward, so each name is moved before it is overwritten; the
  // sixth name drops out.
  for (std::size_t i = kHelpStackDepth - 1; i >= 1; --i) elements_[i] = elements_[i - 1];
  elements_[0] = FixedHelpName(name);
}

void HelpStack::PopHelp() {
  // The last element keeps its value, so repeated pops fill the stack from the bottom.
  for (std::size_t i = 1; i < kHelpStackDepth; ++i) elements_[i - 1] = elements_[i];
}

}  // namespace zarn
