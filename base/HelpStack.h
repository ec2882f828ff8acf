// The help-file stack: the help file of every open screen, innermost first.
// Element 1 is HelpFile, the file the Help command shows. The program owns one
// stack and hands it to every screen that opens or closes a help context.
#pragma once

#include <array>
#include <string>

namespace zarn {

inline constexpr std::size_t kHelpNameLength = 12;
inline constexpr std::size_t kHelpStackDepth = 6;

// A name padded with blanks or cut to exactly 12 characters.
std::string FixedHelpName(const std::string& name);

class HelpStack {
 public:
  // Element 1 "ZARN.HLP", the others blank: the stack at program start.
  HelpStack() { Reset(); }
  void Reset();

  // HelpFile is element 1 of the stack, as stored (padded to 12 characters).
  const std::string& HelpFile() const { return elements_[0]; }
  // The help file name with its padding blanks removed, ready to open.
  std::string HelpFileName() const;
  // Sets element 1 (padded or cut to 12 characters) without moving the stack.
  void SetHelpFile(const std::string& name);

  // Element i (1 to 6) as stored.
  const std::string& Element(std::size_t i) const { return elements_.at(i - 1); }

  void PushHelp(const std::string& name);
  void PopHelp();

 private:
  // Elements 1 to 6 are stored at indexes 0 to 5; each holds exactly 12 characters.
  std::array<std::string, kHelpStackDepth> elements_;
};

}  // namespace zarn
