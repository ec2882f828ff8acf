// The licence check of a barcode's payload on one thread: the payload read
// and checked (its number against the holder, the formats, the dates and
// the jurisdiction) with one checker, one payload and one result reused, as
// a program that reads many cards does; and the check alone. A Florida card, whose calculator is the
// quickest, a Maryland card, whose calculator looks the names up in its
// tables, and a Texas card, whose numbers carry nothing of the holder.
#include <benchmark/benchmark.h>
#include <zarn/zarn.h>

#include <string>
#include <vector>

namespace {

const std::string kData = ZARN_BENCH_DATA_DIR;

std::string FourDigits(std::size_t value) {
  std::string text = std::to_string(value);
  return std::string(text.size() < 4 ? 4 - text.size() : 0, '0') + text;
}

// A payload of version 09 with one DL subfile, laid out as the card design
// lays it out.
std::string Payload(const std::string& iin, const std::vector<std::string>& elements) {
  std::string body = "DL";
  for (std::size_t i = 0; i < elements.size(); ++i)
    body += elements[i] + (i + 1 < elements.size() ? "\n" : "\r");
  std::string header = "@\n\x1e\rANSI " + iin + "090001";
  return header + "DL" + FourDigits(header.size() + 10) + FourDigits(body.size()) + body;
}

const std::string kFlorida =
    Payload("636010", {"DAQS530461602550", "DCSSMITH", "DDEN", "DACJOHN", "DDFN", "DADA", "DDGN",
                       "DBD01022015", "DBB07151960", "DBA07152023", "DBC1", "DAU069 in", "DAG100 MAIN STREET",
                       "DAITAMPA", "DAJFL", "DAK336010000  ", "DCF0123456789", "DCGUSA"});
const std::string kMaryland =
    Payload("636003", {"DAQS530745367528", "DCSSMITH", "DDEN", "DACROBERT", "DDFN", "DADJAMES", "DDGN",
                       "DBD01022015", "DBB07041976", "DBA07042023", "DBC1", "DAJMD", "DCGUSA"});
const std::string kTexas = Payload("636015", {"DAQ12345678", "DCSDOE", "DACJOHN", "DADQ", "DBD01022015",
                                              "DBB01011980", "DBA01012023", "DBC1", "DAJTX", "DCGUSA"});

void ParseAndCheck(benchmark::State& state, const std::string& text) {
  zarn::LicenceChecker checker(kData, zarn::Options{zarn::TextEncoding::Cp437});
  zarn::Payload payload;
  zarn::LicenceCheck check;
  for (auto _ : state) {
    zarn::ParsePayload(text, payload);
    checker.Check(payload, check);
    benchmark::DoNotOptimize(check.verdict);
  }
  if (check.verdict == zarn::ScanVerdict::Inconsistent) state.SkipWithError(check.reason.c_str());
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

void CheckOnly(benchmark::State& state, const std::string& text) {
  zarn::LicenceChecker checker(kData, zarn::Options{zarn::TextEncoding::Cp437});
  const zarn::Payload payload = zarn::ParsePayload(text);
  zarn::LicenceCheck check;
  for (auto _ : state) {
    checker.Check(payload, check);
    benchmark::DoNotOptimize(check.verdict);
  }
  if (check.verdict == zarn::ScanVerdict::Inconsistent) state.SkipWithError(check.reason.c_str());
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

void BM_ScanParseAndCheckFlorida(benchmark::State& state) { ParseAndCheck(state, kFlorida); }
void BM_ScanParseAndCheckMaryland(benchmark::State& state) { ParseAndCheck(state, kMaryland); }
void BM_ScanParseAndCheckTexas(benchmark::State& state) { ParseAndCheck(state, kTexas); }
void BM_ScanCheckFlorida(benchmark::State& state) { CheckOnly(state, kFlorida); }
void BM_ScanCheckMaryland(benchmark::State& state) { CheckOnly(state, kMaryland); }
BENCHMARK(BM_ScanParseAndCheckFlorida);
BENCHMARK(BM_ScanParseAndCheckMaryland);
BENCHMARK(BM_ScanParseAndCheckTexas);
BENCHMARK(BM_ScanCheckFlorida);
BENCHMARK(BM_ScanCheckMaryland);

// The one-call form: a checker of its own for every payload, as a program
// that checks one card calls it.
void BM_ScanCheckLicenceOneCall(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(zarn::CheckLicence(kFlorida, kData));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_ScanCheckLicenceOneCall);

}  // namespace
