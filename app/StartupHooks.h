// Commands that screens outside the application shell attach to the main
// window: the help viewer, the File Output dialog and the Control Panel (with
// the start-up step that applies the saved display settings). A command
// without a screen attached does nothing.
#pragma once

#include <functional>

namespace zarn {

struct MainWindowHooks {
  std::function<void()> showHelp;
  std::function<void()> showFileOutput;
  std::function<void()> showDisplayOptions;
  std::function<void()> applySavedSettings;
};

MainWindowHooks& Hooks();

inline void RunHook(const std::function<void()>& hook) {
  if (hook) hook();
}

}  // namespace zarn
