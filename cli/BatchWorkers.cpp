#include "cli/BatchWorkers.h"

#include <sched.h>

#include <algorithm>
#include <thread>

#include "base/ProcessorPlacement.h"

namespace zarn {

BatchWorkers::BatchWorkers(std::vector<std::unique_ptr<BatchPieceRunner>> runners, const BatchPlan& plan)
    : plan_(plan), runners_(std::move(runners)) {
  // Two pieces a thread: one it runs and one that has run and waits to be
  // written, so that a thread seldom waits for a piece to read into.
  const std::size_t pieces = 2 * runners_.size() + 1;
  ran_.resize(pieces);
  for (std::size_t p = 1; p < pieces; ++p) spare_.push_back(std::make_unique<BatchChunk>());
}

bool BatchWorkers::Run(std::unique_ptr<BatchChunk> first, std::unique_ptr<BatchChunk> second,
                       const ReadPiece& read, const WritePiece& write) {
  read_ = &read;
  write_ = &write;
  const bool two = second != nullptr && runners_.size() > 1;
  {
    const std::lock_guard input(inputMutex_);
    nextRead_ = two ? 2 : 1;  // the first piece is number 0, the second 1
  }
  if (two) {
    // The second piece stands for one of the spare ones.
    const std::lock_guard lock(mutex_);
    spare_.pop_back();
  }
  // A new thread is queued on this thread's processor. This one lets go of
  // it for a moment, so that the new one runs and moves itself to another
  // processor: else it may wait there for milliseconds, until the system
  // moves it. This thread does not sleep to let it run: woken again, it
  // would be put back on the same processor as the new one.
  std::vector<std::thread> threads;
  threads.reserve(runners_.size() - 1);
  const int processor = CurrentProcessor();
  for (std::size_t r = 1; r < runners_.size(); ++r) {
    std::unique_ptr<BatchChunk> piece = r == 1 && two ? std::move(second) : nullptr;
    threads.emplace_back([this, runner = runners_[r].get(), piece = std::move(piece), processor]() mutable {
      MoveOffProcessor(processor);
      Work(*runner, std::move(piece), 1);
    });
    sched_yield();
  }
  Work(*runners_[0], std::move(first), 0);
  for (std::thread& thread : threads) thread.join();
  return !stopped_;
}

void BatchWorkers::Work(BatchPieceRunner& runner, std::unique_ptr<BatchChunk> piece, long sequence) {
  for (;;) {
    if (piece == nullptr) {
      {
        std::unique_lock lock(mutex_);
        // Nothing more is read until the first piece has been written: an
        // output that cannot be written ends the run with little read.
        spareReady_.wait(lock, [this] { return stopped_ || (!spare_.empty() && nextWrite_ > 0); });
        if (stopped_) return;
        piece = std::move(spare_.back());
        spare_.pop_back();
      }
      const std::lock_guard input(inputMutex_);
      if (inputEnded_ || stopped_ || !(*read_)(*piece)) {
        inputEnded_ = true;
        const std::lock_guard lock(mutex_);
        spare_.push_back(std::move(piece));
        spareReady_.notify_one();  // another thread may wait for it, to see the end
        return;
      }
      sequence = nextRead_++;
    }
    runner.Run(plan_, *piece);
    Finish(sequence, std::move(piece));
  }
}

void BatchWorkers::Finish(long sequence, std::unique_ptr<BatchChunk> piece) {
  std::unique_lock lock(mutex_);
  ran_[static_cast<std::size_t>(sequence) % ran_.size()] = std::move(piece);
  if (writing_) return;  // the thread that writes takes this one too
  writing_ = true;
  for (;;) {
    std::unique_ptr<BatchChunk>& next = ran_[static_cast<std::size_t>(nextWrite_) % ran_.size()];
    if (stopped_ || next == nullptr) break;
    std::unique_ptr<BatchChunk> written = std::move(next);
    lock.unlock();
    const bool ok = (*write_)(*written);
    lock.lock();
    ++nextWrite_;
    spare_.push_back(std::move(written));
    if (!ok) stopped_ = true;
    if (!ok || nextWrite_ == 1) {
      spareReady_.notify_all();  // the run stops, or reading may begin
      if (!ok) break;
    } else {
      spareReady_.notify_one();
    }
  }
  writing_ = false;
  written_.notify_all();
}

void BatchWorkers::WaitUntilWritten() {
  // Called with the input held, so no piece is read meanwhile.
  std::unique_lock lock(mutex_);
  written_.wait(lock, [this] { return stopped_ || (nextWrite_ == nextRead_ && !writing_); });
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
