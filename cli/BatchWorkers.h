// Threads that run batch pieces, each thread on a runner (and so an entry
// screen) of its own. Pieces are handed over in input order and waited for
// in the same order, so the output keeps the order of the input.
#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "cli/BatchChunk.h"
#include "cli/BatchRunner.h"

namespace zarn {

class BatchWorkers {
 public:
  // One thread per runner; the plan must outlive the workers.
  BatchWorkers(std::vector<std::unique_ptr<BatchRunner>> runners, const BatchPlan& plan);
  // Drops the pieces not yet begun, lets the threads finish the ones they
  // have and joins them.
  ~BatchWorkers();
  BatchWorkers(const BatchWorkers&) = delete;
  BatchWorkers& operator=(const BatchWorkers&) = delete;

  // Queues the piece; it must stay alive and untouched until Wait.
  void Submit(BatchChunk& chunk);
  // Blocks until the piece has run.
  void Wait(const BatchChunk& chunk);

 private:
  void Work(BatchRunner& runner);

  const BatchPlan& plan_;
  std::vector<std::unique_ptr<BatchRunner>> runners_;
  std::mutex mutex_;
  std::condition_variable queued_;
  std::condition_variable finished_;
  std::deque<BatchChunk*> queue_;
  std::vector<const BatchChunk*> done_;  // pieces run and not yet waited for
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

// How many threads batch runs on without --jobs: one per processor this
// process may run on, at most kMaxDefaultJobs.
inline constexpr int kMaxDefaultJobs = 8;
int DefaultBatchJobs();

}  // namespace zarn
