/*
 * Holds the single MainWindowHooks object, created on the first call.
 */
#include "app/StartupHooks.h"

namespace zarn {

MainWindowHooks& Hooks() {
  static MainWindowHooks hooks;
  return hooks;
}

}  // namespace zarn
