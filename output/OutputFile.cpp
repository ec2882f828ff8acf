#include "output/OutputFile.h"

#include "base/ErrorText.h"
#include "output/AppendText.h"
#include "winsys/core/Application.h"

namespace zarn {

void DiskFileOutput::AppendToOutputFile(const std::string& text) const {
  const int err = AppendTextToFile(OutputFile, text);
  if (err != 0) {
    winsys::MsgBox(ErrorText(err, OutputFile) + "\n.  Cannot write to " + OutputFile, winsys::MsgButtons::Ok,
                   "File Output Error");
  }
}

}  // namespace zarn
