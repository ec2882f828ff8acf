#include "screens/RapidPrint.h"

#include "engine/Report.h"
#include "output/Printer.h"
#include "screens/EntryForm.h"
#include "screens/ReaderFields.h"
#include "winsys/controls/TextBox.h"
#include "winsys/core/Form.h"

namespace zarn {

void RapidPrint(const PrinterEcho& printer) {
  if (!Reader().Loaded()) return;
  // The entry form's own focus: the help viewer, the About box or a dialog in
  // front of it does not change what the form shows, and so what is printed.
  if (auto* box = dynamic_cast<winsys::TextBox*>(Reader().ActiveControl())) {
    if (box->Text().size() > 80) {
      const std::string selected = box->SelText();
      printer.PrintText(selected.empty() ? box->Text() : selected);
      return;
    }
  }
  ReaderFields fields;
  printer.PrintText(BuildReport(fields));
}

}  // namespace zarn
