/*
 * Builds the program title and keeps it in a string the windows share.
 */
#include "app/Globals.h"

namespace zarn {

std::string ProgramTitle = BuildProgramTitle();

std::string BuildProgramTitle() {
  const std::string square(1, static_cast<char>(254));
  return "ZARN " + square + " Driver's Licence and Card Numbers " + square + " Version " ZARN_VERSION;
}

}  // namespace zarn
