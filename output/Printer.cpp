/*
 * Sends a text as one print job, shows a box when the job fails, and reads the echo switch from a
 * menu item's check mark.
 */
#include "output/Printer.h"

#include "base/ErrorText.h"
#include "output/PrintJob.h"
#include "winsys/core/Application.h"

namespace zarn {

void PrinterEcho::PrintText(const std::string& text) const {
  const int err = PrintJob(PrinterTarget, text + "\r\n\f");
  if (err != 0) {
    winsys::MsgBox("Printer: " + PrinterErrorText(err), winsys::MsgButtons::Ok, "Printer Error");
  }
}

bool PrinterEchoOn() {
  const winsys::MenuItem* item = winsys::Menus().Find("PRINTERMNU");
  // A missing menu item counts as echo off.
  return item != nullptr && item->Checked();
}

}  // namespace zarn
