// A headless application for the window-system tests: a 25-row screen, the
// scripted backend and the manual clock.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "winsys/Winsys.h"
#include "winsys/platform/HeadlessBackend.h"

namespace winsys::testing {

class WinsysTest : public ::testing::Test {
 protected:
  HeadlessBackend backend{25, 80};
  Application app{backend};

  ManualClock& Clock() { return static_cast<ManualClock&>(app.GetClock()); }

  // Handles every scripted event, then draws.
  void Pump() { app.DoEvents(); }

  // A form from a design function, registered with the application.
  Form& MakeForm(const std::string& name, const std::function<void(Form&)>& design) {
    return app.Forms().Add(name, design);
  }

  // A main window with one menu, as the program has.
  Form& MakeMainWindow(const std::string& caption = "MAIN") {
    Form& main = MakeForm("zarn", [&](Form& f) { f.SetCaption(caption); });
    app.SetMainForm(main);
    main.Show();
    return main;
  }

  std::string Row(int row) { return backend.RowText(row); }
  uint8_t AttrAt(int row, int col) { return backend.At(row, col).attr; }
  uint8_t CharAt(int row, int col) { return backend.At(row, col).ch; }
};

}  // namespace winsys::testing
