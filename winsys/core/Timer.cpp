#include "winsys/core/Timer.h"

#include "winsys/core/Application.h"
#include "winsys/core/Form.h"

namespace winsys {

Timer::Timer(Form& parent, std::string name, int index) : Control(parent, std::move(name), index) {
  SetTabStop(false);
  SetVisible(false);
  parent.App().AddTimer(*this);
}

Timer::~Timer() { Parent().App().RemoveTimer(*this); }

int32_t Timer::Interval() const {
  Touch();
  return s_.interval;
}

void Timer::SetInterval(int32_t ms) {
  Touch();
  s_.interval = ms < 0 ? 0 : ms;
  Restart();
}

bool Timer::Running() const {
  return Parent().Loaded() && !Parent().Designing() && Enabled() && s_.interval > 0;
}

void Timer::Restart() {
  if (Parent().Designing()) return;
  dueMs_ = Parent().App().GetClock().NowMs() + s_.interval;
}

void Timer::Fire() {
  dueMs_ = Parent().App().GetClock().NowMs() + s_.interval;
  if (OnTimer) OnTimer();
}

void Timer::SaveDesign() {
  Control::SaveDesign();
  design_ = s_;
}
void Timer::RestoreDesign() {
  Control::RestoreDesign();
  s_ = design_;
}

}  // namespace winsys
