// Disk-file output: every result and information text appended to OutputFile
// while FileOutputOn is nonzero. The program owns one of these; the File
// Output dialog sets it and the echo of results reads it.
#pragma once

#include <cstdint>
#include <string>

namespace zarn {

struct DiskFileOutput {
  std::string OutputFile;    // text file that results are appended to
  int16_t FileOutputOn = 0;  // nonzero while results go to OutputFile

  // Appends the text and CR LF to OutputFile; a failure shows the "File
  // Output Error" box and leaves file output on, so the next result tries
  // again.
  void AppendToOutputFile(const std::string& text) const;
};

}  // namespace zarn
