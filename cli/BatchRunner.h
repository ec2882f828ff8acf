// The rows of a batch piece run on one entry screen: each row's texts
// decoded and checked as typing would take them, the compute step, and the
// output row or the message of a row left out.
#pragma once

#include <vector>

#include "cli/BatchChunk.h"
#include "engine/EntryScreen.h"

namespace zarn {

// What every row of a run shares.
struct BatchPlan {
  std::vector<ScreenField> columns;  // the field each column of the input fills
  int enterField = kNoField;         // where Enter is pressed
  bool raw = false;                  // code page 437 in and out
  bool json = false;                 // JSON lines instead of CSV rows
  bool headerless = false;           // the columns were named by --columns
  bool keepRefused = false;          // a row left out is written with its reason, in an added error column
};

class alignas(64) BatchRunner {  // aligned: runners on different threads share no cache line
 public:
  explicit BatchRunner(const Entry& entry) : screen_(entry) {}

  EntryScreen& Screen() { return screen_; }

  // Reads the piece's lines, if it has them, and runs its records in order,
  // up to the first that a data file fails on.
  void Run(const BatchPlan& plan, BatchChunk& chunk);

 private:
  // One record: its fields, or why it could not be read. False after a
  // file error.
  bool RunRecord(const BatchPlan& plan, long line, const std::string* readError, const CsvFields& fields,
                 std::size_t first, std::size_t count, BatchChunk& chunk);

  // The output row of a record left out, for keepRefused.
  void AppendRefused(const BatchPlan& plan, long line, const std::string* readError, const CsvFields& fields,
                     std::size_t first, std::size_t count, std::string_view reason, BatchChunk& chunk);

  EntryScreen screen_;
  std::vector<FieldInput> inputs_;
  std::vector<std::string> given_;  // by field of the screen, for AppendRefused
};

}  // namespace zarn
