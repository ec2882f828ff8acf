// The program-wide state that every screen shares. One thread runs the whole
// program, so these are plain variables.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zarn {

// Hand-shake between the entry form and the running calculator.
inline constexpr int16_t kEntryWaiting = 1;   // waiting for input
inline constexpr int16_t kEntryComplete = 0;  // Enter pressed in a field
inline constexpr int16_t kEntryLeave = -1;    // Esc pressed in a field

extern int16_t EntryState;
extern std::string DatFile;      // data file of the chosen entry, e.g. "FL.DAT"
extern std::string OutputFile;   // text file that results are appended to
extern int16_t FileOutputOn;     // nonzero while results go to OutputFile
extern int16_t HelpActive;       // 1 while the help viewer is loaded
extern std::string ProgramTitle;
extern std::array<int16_t, 6> SavedFieldVisible;

// Puts every global back to its value at program start (tests start afresh).
void ResetGlobals();

// The program title: "ZARN", the code 254 square, the subtitle.
std::string BuildProgramTitle();

}  // namespace zarn
