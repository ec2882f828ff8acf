// How long reading one licence barcode's payload takes. Parsing and checking
// together are meant to reach a million payloads a second on one thread, so
// the reading alone should stay well under 500 ns for a typical card
// (items_per_second).
#include <benchmark/benchmark.h>
#include <zarn/scan.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The card design standard's example of a version 09 card.
const std::string kStandardExample =
    "@\n\x1e\rANSI "
    "636000090002DL00410278ZV03190008DLDAQT64235789\nDCSSAMPLE\nDDEN\nDACMICHAEL\nDDFN\nDADJOHN\n"
    "DDGN\nDCUJR\nDCAD\nDCBK\nDCDPH\nDBD06062019\nDBB06061986\nDBA12102024\nDBC1\nDAU068 in\nDAYBRO\n"
    "DAG2300 WEST BROAD STREET\nDAIRICHMOND\nDAJVA\nDAK232690000  \nDCF2424244747474786102204\nDCGUSA\n"
    "DCK123456789\nDDAF\nDDB06062018\nDDC06062020\nDDD1\rZVZVA01\r";

// A version 01 card with its full name in one element.
const std::string kVersion01 =
    "@\n\x1e\rANSI 6360000102DL00390148ZV01870034DLDAQ0123456789ABC\nDAAPUBLIC,JOHN,Q\nDAG123 MAIN STREET\n"
    "DAIANYTOWN\nDAJVA\nDAK123459999  \nDARDM\nDAU509\nDAW175\nDAYBL\nDAZBR\nDBA20011201\nDBB19761123\nDBCM\n"
    "DBD19961201\rZVZVAJURISDICTIONDEFINEDELEMENT\r";

std::string WithCrForLf(std::string text) {
  std::replace(text.begin(), text.end(), '\n', '\r');
  return text;
}

std::string WithoutRecordSeparator(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '\x1e'), text.end());
  return text;
}

void BM_ParsePayloadStandardExample(benchmark::State& state) {
  for (auto _ : state) {
    zarn::Payload payload = zarn::ParsePayload(kStandardExample);
    benchmark::DoNotOptimize(payload);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ParsePayloadStandardExample);

// Read into one Payload again and again, as a program that reads many
// payloads does: the strings and vectors keep their room.
void BM_ParsePayloadStandardExampleReused(benchmark::State& state) {
  zarn::Payload payload;
  for (auto _ : state) {
    zarn::ParsePayload(kStandardExample, payload);
    benchmark::DoNotOptimize(payload);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ParsePayloadStandardExampleReused);

void BM_ParsePayloadVersion01(benchmark::State& state) {
  for (auto _ : state) {
    zarn::Payload payload = zarn::ParsePayload(kVersion01);
    benchmark::DoNotOptimize(payload);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ParsePayloadVersion01);

// As a keyboard-wedge scanner types it: every LF a CR, so the reader warns.
void BM_ParsePayloadKeyboardWedge(benchmark::State& state) {
  const std::string text = WithCrForLf(kStandardExample);
  for (auto _ : state) {
    zarn::Payload payload = zarn::ParsePayload(text);
    benchmark::DoNotOptimize(payload);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ParsePayloadKeyboardWedge);

// Offsets off by one after a lost record separator: the subfiles are found
// by their types.
void BM_ParsePayloadShiftedOffsets(benchmark::State& state) {
  const std::string text = WithoutRecordSeparator(kStandardExample);
  for (auto _ : state) {
    zarn::Payload payload = zarn::ParsePayload(text);
    benchmark::DoNotOptimize(payload);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ParsePayloadShiftedOffsets);

// A text that is far too long is refused at once.
void BM_ParsePayloadRefusedTenMegabytes(benchmark::State& state) {
  const std::string text(10 << 20, 'D');
  for (auto _ : state) {
    zarn::Payload payload = zarn::ParsePayload(text);
    benchmark::DoNotOptimize(payload);
  }
}
BENCHMARK(BM_ParsePayloadRefusedTenMegabytes);

}  // namespace
