// Milliseconds for the timer queue. The application reads time only through a
// Clock, so tests use a ManualClock and move time themselves.
#pragma once

#include <cstdint>

namespace winsys {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since some fixed start.
  virtual int64_t NowMs() const = 0;
  // The event loop waited timeoutMs without an event arriving. A real clock
  // has moved on by itself; a manual clock may move on here (see ManualClock).
  virtual void Waited(int /*timeoutMs*/) {}
};

// The monotonic system clock.
class SteadyClock : public Clock {
 public:
  int64_t NowMs() const override;
};

// A clock that moves only when told. With advanceWhenIdle (the default) a
// wait of the event loop that found no event moves it to the end of the wait,
// so a scripted test that waits for a timer sees it fire.
class ManualClock : public Clock {
 public:
  explicit ManualClock(bool advanceWhenIdle = true) : advanceWhenIdle_(advanceWhenIdle) {}
  int64_t NowMs() const override { return now_; }
  void Waited(int timeoutMs) override {
    if (advanceWhenIdle_ && timeoutMs > 0) now_ += timeoutMs;
  }
  void Advance(int64_t ms) { now_ += ms; }
  void SetAdvanceWhenIdle(bool on) { advanceWhenIdle_ = on; }

 private:
  int64_t now_ = 0;
  bool advanceWhenIdle_;
};

}  // namespace winsys
