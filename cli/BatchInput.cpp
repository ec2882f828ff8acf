#include "cli/BatchInput.h"

#include <algorithm>
#include <cstring>

#include "base/ByteScan.h"

namespace zarn {

BatchInput::BatchInput(std::istream& in, const CsvReader& header, std::size_t pieceBytes)
    : in_(in),
      pieceBytes_(std::max<std::size_t>(pieceBytes, 1)),
      pending_(header.Unread()),
      line_(header.NextLine()),
      offset_(header.BytesRead()) {}

void BatchInput::Fill() {
  while (!ended_ && pending_.size() < pieceBytes_) {
    const std::size_t had = pending_.size();
    pending_.resize(had + pieceBytes_);
    std::size_t got = 0;
    if (in_) {
      in_.read(pending_.data() + had, static_cast<std::streamsize>(pieceBytes_));
      got = static_cast<std::size_t>(in_.gcount());
    }
    pending_.resize(had + got);
    if (got == 0) ended_ = true;
  }
}

bool BatchInput::Next(BatchChunk& chunk) {
  if (records_) return ReadBatchChunk(*records_, chunk);
  chunk.Clear();
  Fill();
  if (pending_.empty()) return false;
  // Whole lines, or what is left at the end of the input.
  std::size_t cut = pending_.size();
  if (!ended_) {
    const std::size_t lastFeed = pending_.rfind('\n');
    cut = lastFeed == std::string::npos ? 0 : lastFeed + 1;
  }
  if (cut == 0 || std::memchr(pending_.data(), '"', cut) != nullptr) {
    // Quotes may hold line breaks: from here on records are read here.
    records_ = std::make_unique<CsvReader>(in_, pending_, line_, offset_);
    pending_.clear();
    pending_.shrink_to_fit();
    return ReadBatchChunk(*records_, chunk);
  }
  chunk.raw.assign(pending_, 0, cut);
  chunk.rawLine = line_;
  line_ += CountLineBreaks(chunk.raw);
  offset_ += cut;
  chunk.bytesRead = offset_;
  pending_.erase(0, cut);
  return true;
}

long CountLineBreaks(std::string_view text) {
  auto breaks = static_cast<long>(bytescan::Count(text, '\n'));
  for (std::size_t r = text.find('\r'); r != std::string_view::npos; r = text.find('\r', r + 1)) {
    if (r + 1 == text.size() || text[r + 1] != '\n') ++breaks;
  }
  return breaks;
}

}  // namespace zarn
