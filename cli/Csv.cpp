#include "cli/Csv.h"

namespace zarn {
namespace {

constexpr std::size_t kBufferBytes = 1 << 16;
constexpr int kEnd = -1;

}  // namespace

CsvReader::CsvReader(std::istream& in) : in_(in), buffer_(kBufferBytes) {}

bool CsvReader::Fill() {
  consumed_ += end_;
  pos_ = 0;
  end_ = 0;
  if (!in_) return false;
  in_.read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  end_ = static_cast<std::size_t>(in_.gcount());
  return end_ > 0;
}

inline int CsvReader::Get() {
  if (pos_ == end_ && !Fill()) return kEnd;
  return static_cast<unsigned char>(buffer_[pos_++]);
}

inline int CsvReader::Peek() {
  if (pos_ == end_ && !Fill()) return kEnd;
  return static_cast<unsigned char>(buffer_[pos_]);
}

std::string& CsvReader::NewField() {
  if (count_ == fields_.size()) fields_.emplace_back();
  std::string& field = fields_[count_++];
  field.clear();
  return field;
}

// Reads on to the end of the faulty record, keeping nothing, so that the next
// record starts on a line of its own.
void CsvReader::SkipRestOfRecord(bool inQuotes) {
  for (int c = Get(); c != kEnd; c = Get()) {
    if (c == '"') {
      if (inQuotes && Peek() == '"') {
        Get();
      } else {
        inQuotes = !inQuotes;
      }
    } else if (c == '\n' || c == '\r') {
      if (c == '\r' && Peek() == '\n') Get();
      ++line_;
      if (!inQuotes) return;
    }
  }
}

CsvReader::Status CsvReader::Next() {
  if (!started_) {
    started_ = true;
    // A byte order mark is no part of the first field. The first read fills
    // the buffer (or takes the whole input), so the mark is in it when present.
    if (Peek() != kEnd && end_ - pos_ >= 3 && buffer_[pos_] == '\xEF' && buffer_[pos_ + 1] == '\xBB' &&
        buffer_[pos_ + 2] == '\xBF') {
      pos_ += 3;
    }
  }
  for (;;) {
    count_ = 0;
    recordBytes_ = 0;
    recordLine_ = line_;
    int c = Get();
    if (c == kEnd) return Status::End;
    if (c == '\n' || c == '\r') {  // a line holding nothing
      if (c == '\r' && Peek() == '\n') Get();
      ++line_;
      continue;
    }
    std::string* field = &NewField();
    for (;;) {
      if (c == '"' && field->empty()) {
        // A quoted field: up to the closing quote, "" stands for one quote.
        for (;;) {
          c = Get();
          if (c == kEnd) {
            error_ = "a quoted field is not closed";
            return Status::Error;
          }
          if (c == '"') {
            if (Peek() != '"') break;
            Get();
          } else if (c == '\n' || (c == '\r' && Peek() != '\n')) {
            ++line_;
          }
          if (++recordBytes_ > kCsvMaxRecordBytes) {
            error_ = "a record longer than " + std::to_string(kCsvMaxRecordBytes) + " bytes";
            SkipRestOfRecord(true);
            return Status::Error;
          }
          *field += static_cast<char>(c);
        }
        c = Get();
        if (c != ',' && c != '\n' && c != '\r' && c != kEnd) {
          error_ = "text after the closing quote of a field";
          SkipRestOfRecord(false);
          return Status::Error;
        }
        continue;  // c is the byte after the field
      }
      if (c == ',') {
        field = &NewField();
        c = Get();
        continue;
      }
      if (c == '\n' || c == '\r' || c == kEnd) {
        if (c == '\r' && Peek() == '\n') Get();
        if (c != kEnd) ++line_;
        return Status::Record;
      }
      if (++recordBytes_ > kCsvMaxRecordBytes) {
        error_ = "a record longer than " + std::to_string(kCsvMaxRecordBytes) + " bytes";
        SkipRestOfRecord(false);
        return Status::Error;
      }
      *field += static_cast<char>(c);
      c = Get();
    }
  }
}

void AppendCsvField(std::string& out, std::string_view field) {
  bool quote = false;
  for (char c : field) {
    if (c == ',' || c == '"' || c == '\r' || c == '\n') {
      quote = true;
      break;
    }
  }
  if (!quote) {
    out.append(field.data(), field.size());
    return;
  }
  out += '"';
  for (char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace zarn
