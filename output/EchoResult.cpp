#include "output/EchoResult.h"

#include "app/Globals.h"
#include "output/OutputFile.h"
#include "output/Printer.h"
#include "output/Report.h"
#include "screens/ReaderFields.h"
#include "winsys/Application.h"
#include "winsys/TextBox.h"

namespace zarn {

void EchoResult() {
  ReaderFields fields;
  if (FileOutputOn != 0) AppendToOutputFile(BuildReport(fields));
  if (PrinterEchoOn()) PrintText(BuildReport(fields));
}

void RapidPrint() {
  if (auto* box = dynamic_cast<winsys::TextBox*>(winsys::App().ActiveControl())) {
    if (box->Text().size() > 80) {
      const std::string selected = box->SelText();
      PrintText(selected.empty() ? box->Text() : selected);
      return;
    }
  }
  ReaderFields fields;
  PrintText(BuildReport(fields));
}

}  // namespace zarn
