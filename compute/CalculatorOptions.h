// How a calculator reads the data files its computations need.
#pragma once

namespace zarn {

struct CalculatorOptions {
  // A data file that a computation reads (the name list of Maryland,
  // Michigan and Minnesota) is read at the first computation that reads it
  // successfully and kept for the calculator's life. Off for the screen, where
  // a file changed or removed meanwhile takes effect at the next computation;
  // on for the command line, which runs many inputs on one set-up.
  bool readDataFilesOnce = false;
};

}  // namespace zarn
