// Threads that run batch pieces together. Each thread in turn reads the next
// piece (one thread at a time, in input order), runs it on a runner (and so
// an entry screen) of its own, and hands it back; whichever thread finds
// that the next piece to write has run writes it, and those after it that
// have run too, so the output keeps the order of the input. No thread only
// reads or only writes: two threads run nearly twice the rows of one.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "cli/BatchChunk.h"
#include "cli/BatchPieceRunner.h"

namespace zarn {

class BatchWorkers {
 public:
  // Fills the piece with the next input; false at its end.
  using ReadPiece = std::function<bool(BatchChunk&)>;
  // Writes a piece that has run; false ends the run.
  using WritePiece = std::function<bool(const BatchChunk&)>;

  // One thread per runner, the thread that calls Run among them; the plan
  // must outlive the workers.
  BatchWorkers(std::vector<std::unique_ptr<BatchPieceRunner>> runners, const BatchPlan& plan);
  BatchWorkers(const BatchWorkers&) = delete;
  BatchWorkers& operator=(const BatchWorkers&) = delete;

  // Runs `first` and `second` (null, or the piece after it), pieces read
  // already, and the pieces read after them, until the input ends or a
  // write gives false; false in the second case. Reads and writes happen
  // one at a time, each read and each write on one thread. At most two
  // pieces per thread are read ahead of the writing.
  bool Run(std::unique_ptr<BatchChunk> first, std::unique_ptr<BatchChunk> second, const ReadPiece& read,
           const WritePiece& write);

  // For the read function: waits until every piece read so far has been
  // written (or the run stopped), so that nothing is left unwritten while
  // the input is waited for.
  void WaitUntilWritten();

 private:
  // What a thread does until the input ends or the run stops; `piece` is
  // one to run first, number `sequence`, or null.
  void Work(BatchPieceRunner& runner, std::unique_ptr<BatchChunk> piece, long sequence);
  // Takes a piece that has run, and writes what is next in order unless
  // another thread is writing.
  void Finish(long sequence, std::unique_ptr<BatchChunk> piece);

  const BatchPlan& plan_;
  std::vector<std::unique_ptr<BatchPieceRunner>> runners_;
  const ReadPiece* read_ = nullptr;
  const WritePiece* write_ = nullptr;

  std::mutex inputMutex_;  // held while a piece is read
  bool inputEnded_ = false;
  long nextRead_ = 0;  // the number of the next piece read

  std::mutex mutex_;  // the rest
  std::condition_variable spareReady_;
  std::condition_variable written_;                 // a writing turn ended
  std::vector<std::unique_ptr<BatchChunk>> spare_;  // pieces free to be read into
  std::vector<std::unique_ptr<BatchChunk>> ran_;    // pieces run and not yet written, by number
  long nextWrite_ = 0;                              // the number of the next piece written
  bool writing_ = false;                            // a thread is writing
  std::atomic<bool> stopped_ = false;               // a write gave false
};

// How many threads batch runs on without --jobs: one per processor this
// process may run on, at most kMaxDefaultJobs.
inline constexpr int kMaxDefaultJobs = 8;
int DefaultBatchJobs();

}  // namespace zarn
