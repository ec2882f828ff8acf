// The state of the screen layer that its forms share: the hand-shake between
// the entry form and the running calculator, the entry chosen in the list,
// and the flags that the entry form and the help viewer keep. The screens run
// on the window system's one thread.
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
extern std::string DatFile;  // data file of the chosen entry, e.g. "FL.DAT"
extern int16_t HelpActive;   // 1 while the help viewer is loaded
extern std::array<int16_t, 6> SavedFieldVisible;

// Puts each of them back to its value at program start.
void ResetScreenGlobals();

}  // namespace zarn
