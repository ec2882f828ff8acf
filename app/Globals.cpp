#include "app/Globals.h"

#include "base/HelpStack.h"

namespace zarn {

int16_t EntryState = kEntryWaiting;
std::string DatFile;
std::string OutputFile;
int16_t FileOutputOn = 0;
int16_t HelpActive = 0;
std::string ProgramTitle = BuildProgramTitle();
std::array<int16_t, 6> SavedFieldVisible{};

std::string BuildProgramTitle() {
  const std::string square(1, static_cast<char>(254));
  return "ZARN " + square + " Driver's Licence and Card Numbers " + square + " Version " ZARN_VERSION;
}

void ResetGlobals() {
  EntryState = kEntryWaiting;
  DatFile.clear();
  OutputFile.clear();
  FileOutputOn = 0;
  HelpActive = 0;
  ProgramTitle = BuildProgramTitle();
  SavedFieldVisible.fill(0);
  ResetHelpStack();
}

}  // namespace zarn
