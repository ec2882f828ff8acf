// The help-file stack: the help file of every open screen, innermost first.
// Element 1 is HelpFile, the file the Help command shows.
#pragma once

#include <array>
#include <string>

namespace zarn {

inline constexpr std::size_t kHelpNameLength = 12;
inline constexpr std::size_t kHelpStackDepth = 6;

// Elements 1 to 6 are stored at indexes 0 to 5; each holds exactly 12 characters.
extern std::array<std::string, kHelpStackDepth> HelpStack;

// HelpFile is element 1 of the stack, as stored (padded to 12 characters).
std::string& HelpFile();
// The help file name with its padding blanks removed, ready to open.
std::string HelpFileName();
// Sets element 1 (padded or cut to 12 characters) without moving the stack.
void SetHelpFile(const std::string& name);

void PushHelp(const std::string& name);
void PopHelp();

// Element 1 "ZARN.HLP", the others blank: the stack at program start.
void ResetHelpStack();

// A name padded with blanks or cut to exactly 12 characters.
std::string FixedHelpName(const std::string& name);

}  // namespace zarn
