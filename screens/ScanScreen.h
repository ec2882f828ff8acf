// The scan screen, form Scan: reads the barcode on the back of a driver's
// licence as a keyboard-wedge scanner types it (a burst of keys, control
// characters included) or as the terminal pastes it, checks the licence
// number against the holder the barcode names, shows the holder, the number,
// each check and the verdict, and echoes the report block to the disk file
// and the printer like every other result. "&Scan Licence" shows it modally.
//
// Keys typed by a person keep their meanings: Esc closes the screen, F1
// shows its help (SCAN.HLP), the arrow and page keys scroll the report.
#pragma once

#include <string>
#include <vector>

#include "winsys/platform/KeyBurst.h"

namespace winsys {
class Application;
class Form;
struct KeyEvent;
}  // namespace winsys

namespace zarn {

struct ProgramState;

inline constexpr const char* kScanTitle = "Scan Licence";
inline constexpr const char* kScanHelpFile = "SCAN.HLP";

class ScanScreen {
 public:
  // Registers the form Scan on `app`; the screen echoes through `state`,
  // which must outlive the form.
  ScanScreen(winsys::Application& app, ProgramState& state);
  ScanScreen(const ScanScreen&) = delete;
  ScanScreen& operator=(const ScanScreen&) = delete;

  // The menu command: shows the screen modally (nothing while it is open).
  void ShowScanScreen();

  // The lines of the last report, as shown and echoed.
  const std::vector<std::string>& ReportLines() const { return lines_; }

 private:
  // Reads one payload, checks it, shows the report and echoes its block.
  // `cut`: the scan was longer than the screen keeps, and this is its start.
  void ScanPayload(const std::string& text, bool cut = false);
  void Design(winsys::Form& form);
  void Load();
  void Unload();
  bool CaptureKey(const winsys::KeyEvent& key);
  void TimerTick();
  // Acts on the groups the burst reader has completed, and sets the timer
  // for the group it still holds.
  void TakeGroups();

  ProgramState& state_;
  winsys::KeyBurst burst_;
  std::vector<std::string> lines_;
  bool moreWasVisible_ = false;
  bool rapidWasVisible_ = false;
};

winsys::Form& ScanForm();

}  // namespace zarn
