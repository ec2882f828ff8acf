// How long the sound code and each entry's compute step take, and how many
// rows a batch run gets through (Florida's and Maryland's side by side: the
// name list of Maryland is read once per run, as Florida needs no file). Run
// from the repository root (make bench) or with ZARN_BENCH_DATA naming the
// data directory.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/Csv.h"
#include "calculators/SoundexCode.h"
#include "cli/CliMain.h"
#include "compute/EntryTable.h"
#include "compute/MemoryForm.h"
#include "engine/CalculatorRegistry.h"
#include "engine/EntryScreen.h"
#include "validators/Luhn.h"

namespace {

bool EnterDataDirectory() {
  static const bool entered = [] {
    const char* dir = std::getenv("ZARN_BENCH_DATA");
    return chdir(dir != nullptr ? dir : "data") == 0;
  }();
  return entered;
}

void BM_SoundexCode(benchmark::State& state) {
  const std::vector<std::string> names = {"SMITH", "ZIMMERMAN", "O", "ASHCRAFT", "PFISTER", "TYMCZAK"};
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(zarn::SoundexCode(names[i]));
    i = (i + 1) % names.size();
  }
}
BENCHMARK(BM_SoundexCode);

void BM_LuhnTotal(benchmark::State& state) {
  const std::string digits = "4111111111111111";
  for (auto _ : state) benchmark::DoNotOptimize(zarn::LuhnTotal(digits));
}
BENCHMARK(BM_LuhnTotal);

struct ComputeCase {
  const char* entry;
  std::vector<std::pair<std::string, std::string>> inputs;  // field name, code page 437 text
  const char* enter;                                        // null: the default field
};

const std::vector<ComputeCase>& ComputeCases() {
  static const std::vector<ComputeCase> cases = {
      {"Florida",
       {{"last-name", "SMITH"},
        {"first-name", "JOHN"},
        {"middle-initial", "Q"},
        {"date-of-birth", "07/15/60"},
        {"sex", "M"}},
       nullptr},
      {"Wisconsin",
       {{"last-name", "SMITH"}, {"first-name", "MARY"}, {"date-of-birth", "12/31/99"}, {"sex", "F"}},
       nullptr},
      {"Missouri",
       {{"last-name", "SMITH"},
        {"first-name", "JOHN"},
        {"middle-initial", "Q"},
        {"date-of-birth", "07/15/60"},
        {"sex", "M"}},
       nullptr},
      {"Maryland",
       {{"last-name", "SMITH"},
        {"first-name", "JOHN"},
        {"middle-name", "WILLIAM"},
        {"date-of-birth", "07/15/60"}},
       nullptr},
      {"New Hampshire",
       {{"last-name", "SMITH"}, {"first-name", "JOHN"}, {"date-of-birth", "07/15/60"}},
       nullptr},
      {"Washington",
       {{"last-name", "JONES"},
        {"first-initial", "R"},
        {"middle-initial", "T"},
        {"date-of-birth", "05/10/67"}},
       nullptr},
      {"Washington", {{"license-number", "JONESRT330KS"}}, "license-number"},
      {"Colorado", {{"license-number", "K123456"}}, nullptr},
      {"Colorado", {{"year-of-issue", "1990"}}, "year-of-issue"},
      {"California", {{"license-number", "N3000000"}}, nullptr},
      {"Nevada", {{"social-security-number", "234-56-7890"}, {"year-of-birth", "1955"}}, nullptr},
      {"Nevada", {{"license-number", "306913578155"}}, "license-number"},
      {"Visa", {{"credit-card-number", "4111111111111111"}}, nullptr},
      {"AMEX", {{"credit-card-number", "378282246310005"}}, nullptr},
      {"MasterCard", {{"credit-card-number", "5105-1051-0510-5100"}}, nullptr},
      {"Social Insurance Number (Canada)", {{"social-insurance-number", "046454286"}}, nullptr},
  };
  return cases;
}

// One compute step of the screen: the fields as set-up left them with the
// inputs in them, Enter, compute.
void BM_Compute(benchmark::State& state, const ComputeCase* c) {
  if (!EnterDataDirectory()) {
    state.SkipWithError("no data directory (run from the repository root or set ZARN_BENCH_DATA)");
    return;
  }
  zarn::EntryScreen screen(*zarn::FindEntry(c->entry));
  if (!screen.Opened()) {
    state.SkipWithError(screen.FileErrorMessage().c_str());
    return;
  }
  std::vector<zarn::FieldInput> inputs;
  for (const auto& [name, text] : c->inputs) inputs.push_back({screen.FindField(name)->index, text});
  const int enter = c->enter != nullptr ? screen.FindField(c->enter)->index : screen.DefaultEnterField();
  for (auto _ : state) benchmark::DoNotOptimize(screen.Run(inputs, enter));
}

// The screen's compute step of Maryland, which reads the name list afresh at
// both lookups of every input, against the command line's, which reads it once.
void BM_ComputeRereadingTheNameList(benchmark::State& state) {
  if (!EnterDataDirectory()) {
    state.SkipWithError("no data directory (run from the repository root or set ZARN_BENCH_DATA)");
    return;
  }
  const std::unique_ptr<zarn::Calculator> calculator = zarn::MakeCalculator(*zarn::FindEntry("Maryland"));
  zarn::MemoryForm form("Maryland");
  if (!calculator->Setup(form)) {
    state.SkipWithError("THREE.DAT cannot be read");
    return;
  }
  const zarn::MemoryForm afterSetup = form;
  for (auto _ : state) {
    form.ResetTo(afterSetup);
    form.SetText(0, "SMITH");
    form.SetText(1, "JOHN");
    form.SetText(2, "WILLIAM");
    form.SetText(3, "07/15/60");
    form.SetFocus(3);
    benchmark::DoNotOptimize(calculator->Compute(form));
  }
}
BENCHMARK(BM_ComputeRereadingTheNameList);

// Rows per second of `zarn batch` in the process, without the file system.
void BM_BatchRows(benchmark::State& state, const char* entry, const char* header, const char* row) {
  EnterDataDirectory();
  std::string input = std::string(header) + "\n";
  constexpr int kRows = 10000;
  for (int i = 0; i < kRows; ++i) input += std::string(row) + "\n";
  for (auto _ : state) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    benchmark::DoNotOptimize(
        zarn::RunCommandLine({"batch", entry}, "", zarn::CliStreams{in, out, err, false}));
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

// Records per second of the CSV reader alone, one field a record.
void BM_CsvReaderRows(benchmark::State& state) {
  std::string input = "credit-card-number\n";
  constexpr int kRows = 10000;
  for (int i = 0; i < kRows; ++i) input += "4111111111111111\n";
  for (auto _ : state) {
    std::istringstream in(input);
    zarn::CsvReader reader(in);
    long records = 0;
    while (reader.Next() != zarn::CsvReader::Status::End) ++records;
    benchmark::DoNotOptimize(records);
  }
  state.SetItemsProcessed(state.iterations() * (kRows + 1));
}
BENCHMARK(BM_CsvReaderRows);

const bool kRegistered = [] {
  for (const ComputeCase& c : ComputeCases()) {
    std::string name =
        std::string("BM_Compute/") + c.entry + (c.enter != nullptr ? std::string("/") + c.enter : "");
    for (char& ch : name) ch = ch == ' ' ? '_' : ch;
    benchmark::RegisterBenchmark(name.c_str(), BM_Compute, &c);
  }
  benchmark::RegisterBenchmark("BM_BatchRows/Visa", BM_BatchRows, "VS", "credit-card-number",
                               "4111111111111111");
  benchmark::RegisterBenchmark("BM_BatchRows/SIN", BM_BatchRows, "SI", "social-insurance-number",
                               "046454286");
  benchmark::RegisterBenchmark("BM_BatchRows/Florida", BM_BatchRows, "FL",
                               "last-name,first-name,middle-initial,date-of-birth,sex",
                               "SMITH,JOHN,Q,07/15/60,M");
  benchmark::RegisterBenchmark("BM_BatchRows/Maryland", BM_BatchRows, "MD",
                               "last-name,first-name,middle-name,date-of-birth",
                               "SMITH,ROBIN,ROBERT,07/15/60");
  return true;
}();

}  // namespace
