// Where an installed copy keeps its data files, found from where its code
// was loaded from rather than from where it was configured to go, so that
// an installed tree still works after it has been moved: a shared library
// at PREFIX/lib/libzarn.so finds PREFIX/share/zarn, a program at
// PREFIX/bin/app (with the static library linked in) the same.
#pragma once

#include <string>

namespace zarn {

// The program's own file as the kernel names it (/proc/self/exe); empty
// when it cannot be read.
std::string ProgramFile();

// The directory `fromLibrary` away from the directory of the shared object
// that holds `address`, or `fromProgram` away from the program's directory
// when the address lies in the program itself; normalised. Empty when the
// object cannot be named or the directory does not exist.
std::string DataDirectoryBeside(const void* address, const std::string& fromLibrary,
                                const std::string& fromProgram);

}  // namespace zarn
