// How long one card or Social Insurance Number check takes.
#include <benchmark/benchmark.h>

#include <string>

#include "validators/CardBrand.h"
#include "validators/CardValidator.h"
#include "validators/Luhn.h"
#include "validators/SinValidator.h"

namespace {

void BM_LuhnPasses(benchmark::State& state) {
  const std::string digits = "4012888888881881";
  for (auto _ : state) benchmark::DoNotOptimize(zarn::LuhnPasses(digits));
}
BENCHMARK(BM_LuhnPasses);

void BM_CheckCardWithRewrite(benchmark::State& state) {
  const zarn::CardBrand& visa = *zarn::FindCardBrand("VS.DAT");
  const std::string number = "4111111111111111";
  for (auto _ : state) {
    const zarn::NumberCheck check = zarn::CheckCard(visa, number);
    benchmark::DoNotOptimize(check);
  }
}
BENCHMARK(BM_CheckCardWithRewrite);

void BM_CheckCardGrouped(benchmark::State& state) {
  const zarn::CardBrand& visa = *zarn::FindCardBrand("VS.DAT");
  const std::string number = "4111-1111-1111-1111";
  for (auto _ : state) {
    const zarn::NumberCheck check = zarn::CheckCard(visa, number);
    benchmark::DoNotOptimize(check);
  }
}
BENCHMARK(BM_CheckCardGrouped);

// Visa checks on one thread, over a spread of numbers that pass, fail and
// are refused, so the branches are not all learnt: the library is meant to
// do at least ten million a second (items_per_second).
void BM_VisaChecksOnOneThread(benchmark::State& state) {
  const zarn::CardBrand& visa = *zarn::FindCardBrand("VS.DAT");
  const std::string numbers[] = {"4111111111111111",    "4111111111111112", "4111-1111-1111-1111",
                                 "4012 8888 8888 1881", "4222222222222",    "4222-222-222-222",
                                 "5111111111111111",    "41111111111111x1", "4111-1111-1111-111"};
  std::size_t i = 0;
  for (auto _ : state) {
    const zarn::NumberCheck check = zarn::CheckCard(visa, numbers[i]);
    benchmark::DoNotOptimize(check);
    i = i + 1 == std::size(numbers) ? 0 : i + 1;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_VisaChecksOnOneThread);

void BM_CheckSinWithRewrite(benchmark::State& state) {
  const std::string number = "046454286";
  for (auto _ : state) {
    const zarn::NumberCheck check = zarn::CheckSin(number);
    benchmark::DoNotOptimize(check);
  }
}
BENCHMARK(BM_CheckSinWithRewrite);

void BM_CheckSin(benchmark::State& state) {
  const std::string number = "046-454-286";
  for (auto _ : state) {
    const zarn::NumberCheck check = zarn::CheckSin(number);
    benchmark::DoNotOptimize(check);
  }
}
BENCHMARK(BM_CheckSin);

}  // namespace
