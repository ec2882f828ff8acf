#include "cli/BatchWorkers.h"

#include <sched.h>

#include <algorithm>

namespace zarn {

BatchWorkers::BatchWorkers(std::vector<std::unique_ptr<BatchRunner>> runners, const BatchPlan& plan)
    : plan_(plan), runners_(std::move(runners)) {
  threads_.reserve(runners_.size());
  for (const std::unique_ptr<BatchRunner>& runner : runners_) {
    threads_.emplace_back([this, r = runner.get()] { Work(*r); });
  }
}

BatchWorkers::~BatchWorkers() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();  // nobody waits for pieces not yet begun
  }
  queued_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void BatchWorkers::Submit(BatchChunk& chunk) {
  {
    const std::lock_guard lock(mutex_);
    queue_.push_back(&chunk);
  }
  queued_.notify_one();
}

void BatchWorkers::Wait(const BatchChunk& chunk) {
  std::unique_lock lock(mutex_);
  auto found = done_.end();
  finished_.wait(lock,
                 [&] { return (found = std::find(done_.begin(), done_.end(), &chunk)) != done_.end(); });
  done_.erase(found);
}

void BatchWorkers::Work(BatchRunner& runner) {
  std::unique_lock lock(mutex_);
  for (;;) {
    queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    BatchChunk* chunk = queue_.front();
    queue_.pop_front();
    lock.unlock();
    runner.Run(plan_, *chunk);
    lock.lock();
    done_.push_back(chunk);
    finished_.notify_all();
  }
}

int DefaultBatchJobs() {
  cpu_set_t set;
  CPU_ZERO(&set);
  int count = 0;
  if (sched_getaffinity(0, sizeof set, &set) == 0) count = CPU_COUNT(&set);
  if (count <= 0) count = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(count, 1, kMaxDefaultJobs);
}

}  // namespace zarn
