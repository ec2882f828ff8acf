#include "output/Printer.h"

#include "app/ErrorText.h"
#include "winsys/Application.h"
#include "winsys/Printer.h"

namespace zarn {

std::string PrinterTarget = "/dev/lp0";

void PrintText(const std::string& text) {
  const int err = winsys::PrintJob(PrinterTarget, text + "\r\n\f");
  if (err != 0) {
    winsys::MsgBox("Printer: " + PrinterErrorText(err), winsys::MsgButtons::Ok, "Printer Error");
  }
}

bool PrinterEchoOn() {
  const winsys::MenuItem* item = winsys::Menus().Find("PRINTERMNU");
  return item != nullptr && item->Checked();
}

}  // namespace zarn
