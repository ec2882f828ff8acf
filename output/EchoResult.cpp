#include "output/EchoResult.h"

#include "app/Globals.h"
#include "engine/Report.h"
#include "output/OutputFile.h"
#include "output/Printer.h"
#include "screens/EntryForm.h"
#include "screens/ReaderFields.h"
#include "winsys/controls/TextBox.h"
#include "winsys/core/Form.h"

namespace zarn {

void EchoResult() {
  ReaderFields fields;
  if (FileOutputOn != 0) AppendToOutputFile(BuildReport(fields));
  if (PrinterEchoOn()) PrintText(BuildReport(fields));
}

void RapidPrint() {
  if (!Reader().Loaded()) return;
  // The entry form's own focus: the help viewer, the About box or a dialog in
  // front of it does not change what the form shows, and so what is printed.
  if (auto* box = dynamic_cast<winsys::TextBox*>(Reader().ActiveControl())) {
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
