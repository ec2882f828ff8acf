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

void BM_CheckCardNumberWithRewrite(benchmark::State& state) {
  const zarn::CardBrand* visa = zarn::FindCardBrand("VS.DAT");
  for (auto _ : state) {
    std::string number = "4111111111111111";
    benchmark::DoNotOptimize(zarn::CheckCardNumber(visa, number));
    benchmark::DoNotOptimize(number);
  }
}
BENCHMARK(BM_CheckCardNumberWithRewrite);

void BM_CheckCardNumberGrouped(benchmark::State& state) {
  const zarn::CardBrand* visa = zarn::FindCardBrand("VS.DAT");
  std::string number;
  for (auto _ : state) {
    number = "4111-1111-1111-1111";
    benchmark::DoNotOptimize(zarn::CheckCardNumber(visa, number));
    benchmark::DoNotOptimize(number);
  }
}
BENCHMARK(BM_CheckCardNumberGrouped);

void BM_CheckSinNumberWithRewrite(benchmark::State& state) {
  std::string number;
  for (auto _ : state) {
    number = "046454286";
    benchmark::DoNotOptimize(zarn::CheckSinNumber(number));
    benchmark::DoNotOptimize(number);
  }
}
BENCHMARK(BM_CheckSinNumberWithRewrite);

void BM_CheckSinNumber(benchmark::State& state) {
  for (auto _ : state) {
    std::string number = "046-454-286";
    benchmark::DoNotOptimize(zarn::CheckSinNumber(number));
  }
}
BENCHMARK(BM_CheckSinNumber);

}  // namespace
