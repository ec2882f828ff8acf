#include "output/OutputFile.h"

#include "app/Globals.h"
#include "base/ErrorText.h"
#include "output/AppendText.h"
#include "winsys/core/Application.h"

namespace zarn {

void AppendToOutputFile(const std::string& text) {
  const int err = AppendTextToFile(OutputFile, text);
  if (err != 0) {
    winsys::MsgBox(ErrorText(err, OutputFile) + "\n.  Cannot write to " + OutputFile, winsys::MsgButtons::Ok,
                   "File Output Error");
  }
}

}  // namespace zarn
