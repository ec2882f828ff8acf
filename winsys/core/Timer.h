// A timer on a form: invisible, never focused. While its form is loaded, the
// timer is Enabled (Control::Enabled) and its Interval is above 0, Timer runs every Interval
// milliseconds from the event loop (any loop, nested ones included). Setting
// Interval or Enabled restarts the count; Interval 0 switches it off.
// Unloading the form stops it. Like every property, setting Interval on a
// timer of a form that is not loaded loads the form first.
#pragma once

#include <cstdint>
#include <functional>

#include "winsys/core/Control.h"

namespace winsys {

class Timer : public Control {
 public:
  Timer(Form& parent, std::string name, int index);
  ~Timer() override;
  ControlKind Kind() const override { return ControlKind::Timer; }

  int32_t Interval() const;
  void SetInterval(int32_t ms);

  std::function<void()> OnTimer;

  // ---- used by the event loop ----
  // True while the timer counts (form loaded, enabled, interval > 0).
  bool Running() const;
  // When it fires next, in clock milliseconds (valid while Running()).
  int64_t DueMs() const { return dueMs_; }
  // Starts counting from now (or stops when not Running()).
  void Restart();
  // Runs the handler and schedules the next firing.
  void Fire();

  bool CanFocus() const override { return false; }
  void Draw(Painter&) override {}
  void SaveDesign() override;
  void RestoreDesign() override;

 private:
  void EnabledChanged() override { Restart(); }
  struct State {
    int32_t interval = 0;
  };
  State s_, design_;
  int64_t dueMs_ = 0;
};

}  // namespace winsys
