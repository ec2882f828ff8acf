// The library's operations as a program linked to it calls them: the typed
// card check, Engine::Compute of a card number, and decode, verify and the
// format check of a Florida number.
#include <benchmark/benchmark.h>
#include <zarn/zarn.h>

#include <string>
#include <vector>

namespace {

const std::string kData = ZARN_BENCH_DATA_DIR;

void BM_LibraryNumberCheckerVisa(benchmark::State& state) {
  const zarn::NumberChecker visa("VS");
  const std::vector<std::string> numbers = {"4111111111111111", "4012888888881881", "4111111111111112",
                                            "4222222222222"};
  std::size_t n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(visa.Check(numbers[n++ & 3]));
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_LibraryNumberCheckerVisa);

void BM_LibraryEngineComputeVisa(benchmark::State& state) {
  zarn::Engine visa("VS", kData);
  const std::vector<zarn::Input> inputs = {{"credit-card-number", "4111111111111111"}};
  for (auto _ : state) benchmark::DoNotOptimize(visa.Compute(inputs));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_LibraryEngineComputeVisa);

void BM_LibraryDecodeFlorida(benchmark::State& state) {
  zarn::Decoder florida("FL", kData);
  for (auto _ : state) benchmark::DoNotOptimize(florida.Decode("S530-460-60-255"));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_LibraryDecodeFlorida);

void BM_LibraryVerifyFlorida(benchmark::State& state) {
  zarn::Verifier florida("FL", kData);
  const std::vector<zarn::Input> person = {
      {"last-name", "Smith"}, {"first-name", "John"}, {"date-of-birth", "07/15/60"}, {"sex", "M"}};
  for (auto _ : state) benchmark::DoNotOptimize(florida.Verify(person, "S530-460-60-255"));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_LibraryVerifyFlorida);

void BM_LibraryCheckFormatsFlorida(benchmark::State& state) {
  const zarn::FormatChecker checker(kData);
  const zarn::JurisdictionFormatsInfo* florida = checker.Find("FL");
  for (auto _ : state) benchmark::DoNotOptimize(checker.Check(*florida, "S530-460-60-255"));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_LibraryCheckFormatsFlorida);

}  // namespace
