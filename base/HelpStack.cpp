#include "base/HelpStack.h"

namespace zarn {

std::array<std::string, kHelpStackDepth> HelpStack = {FixedHelpName("ZARN.HLP"), FixedHelpName(""),
                                                      FixedHelpName(""),         FixedHelpName(""),
                                                      FixedHelpName(""),         FixedHelpName("")};

std::string FixedHelpName(const std::string& name) {
  std::string fixed = name.substr(0, kHelpNameLength);
  fixed.resize(kHelpNameLength, ' ');
  return fixed;
}

std::string& HelpFile() { return HelpStack[0]; }

std::string HelpFileName() {
  std::string name = HelpStack[0];
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

void SetHelpFile(const std::string& name) { HelpStack[0] = FixedHelpName(name); }

void PushHelp(const std::string& name) {
  for (std::size_t i = kHelpStackDepth - 1; i >= 1; --i) HelpStack[i] = HelpStack[i - 1];
  HelpStack[0] = FixedHelpName(name);
}

void PopHelp() {
  // The last element keeps its value, so repeated pops fill the stack from the bottom.
  for (std::size_t i = 1; i < kHelpStackDepth; ++i) HelpStack[i - 1] = HelpStack[i];
}

void ResetHelpStack() {
  HelpStack[0] = FixedHelpName("ZARN.HLP");
  for (std::size_t i = 1; i < kHelpStackDepth; ++i) HelpStack[i] = FixedHelpName("");
}

}  // namespace zarn
