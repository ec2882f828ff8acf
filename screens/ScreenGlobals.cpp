/*
 * Defines the screens' shared variables; ResetScreenGlobals repeats their initial values, so
 * change both together.
 */
#include "screens/ScreenGlobals.h"

namespace zarn {

int16_t EntryState = kEntryWaiting;
std::string DatFile;
int16_t HelpActive = 0;
std::array<int16_t, 6> SavedFieldVisible{};

void ResetScreenGlobals() {
  EntryState = kEntryWaiting;
  DatFile.clear();
  HelpActive = 0;
  SavedFieldVisible.fill(0);
}

}  // namespace zarn
