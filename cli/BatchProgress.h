// The progress line of a batch run on standard error: how much of the input
// file has been read, written again each time the whole percentage changes.
#pragma once

#include <cstdint>
#include <ostream>

namespace zarn {

class BatchProgress {
 public:
  // totalBytes 0 turns the line off.
  BatchProgress(std::ostream& err, std::uint64_t totalBytes) : err_(err), total_(totalBytes) {}
  ~BatchProgress() { Finish(); }
  BatchProgress(const BatchProgress&) = delete;
  BatchProgress& operator=(const BatchProgress&) = delete;

  void Update(std::uint64_t bytesRead, long rows) {
    if (total_ == 0) return;
    const auto percent = static_cast<int>(std::min<std::uint64_t>(bytesRead, total_) * 100 / total_);
    if (percent == shown_) return;
    shown_ = percent;
    err_ << "\rzarn: " << percent << "% (" << rows << " rows)" << std::flush;
  }

  // Clears the line.
  void Finish() {
    if (total_ == 0 || shown_ < 0) return;
    err_ << "\r\x1b[K" << std::flush;
    shown_ = -1;
    total_ = 0;
  }

 private:
  std::ostream& err_;
  std::uint64_t total_;
  int shown_ = -1;
};

}  // namespace zarn
