#include "cli/BatchInput.h"

#include <algorithm>
#include <cstring>

#include "base/ByteScan.h"

namespace zarn {
namespace {

// A piece of lines holds less than twice its size (or, the first, what the
// reader of the header read ahead), so that none of its lines is as long as
// a record may be: the lines are read where they stand, without the
// reader's check of the length.
constexpr std::size_t kMaxPieceBytes = kCsvMaxRecordBytes / 2;
static_assert(kBatchPieceBytes <= kMaxPieceBytes && kCsvBufferBytes < kCsvMaxRecordBytes);

}  // namespace

BatchInput::BatchInput(std::istream& in, const CsvReader& header, std::size_t pieceBytes)
    : in_(in),
      pieceBytes_(std::clamp<std::size_t>(pieceBytes, 1, kMaxPieceBytes)),
      carry_(header.Unread()),
      line_(header.NextLine()),
      offset_(header.BytesRead()) {}

void BatchInput::Fill(std::string& piece) {
  while (!ended_ && piece.size() < pieceBytes_) {
    const std::size_t had = piece.size();
    piece.resize(had + pieceBytes_);
    std::size_t got = 0;
    if (in_) {
      in_.read(piece.data() + had, static_cast<std::streamsize>(pieceBytes_));
      got = static_cast<std::size_t>(in_.gcount());
    }
    piece.resize(had + got);
    if (got == 0) ended_ = true;
  }
}

bool BatchInput::Next(BatchChunk& chunk) {
  if (records_) return ReadBatchChunk(*records_, chunk);
  chunk.Clear();
  // The input is read straight into the piece, after the part line that
  // the piece before left over.
  std::string& piece = chunk.raw;
  piece.assign(carry_);
  Fill(piece);
  if (piece.empty()) return false;
  // Whole lines, or what is left at the end of the input.
  std::size_t cut = piece.size();
  if (!ended_) {
    const std::size_t lastFeed = piece.rfind('\n');
    cut = lastFeed == std::string::npos ? 0 : lastFeed + 1;
  }
  if (cut == 0 || std::memchr(piece.data(), '"', cut) != nullptr) {
    // Quotes may hold line breaks: from here on records are read here.
    records_ = std::make_unique<CsvReader>(in_, piece, line_, offset_);
    carry_.clear();
    carry_.shrink_to_fit();
    return ReadBatchChunk(*records_, chunk);
  }
  carry_.assign(piece, cut);
  piece.resize(cut);
  chunk.rawLine = line_;
  line_ += CountLineBreaks(piece);
  offset_ += cut;
  chunk.bytesRead = offset_;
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
