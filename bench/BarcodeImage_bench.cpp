// Reading a licence's barcode from an image on one thread: a 1600 x 1000
// scan with the symbol upright (the target: under 50 ms), the same turned
// 5 degrees (found by turning the image), and one without a barcode (every
// look tried). The images are made with zint when it is installed; the
// benchmarks say so and stop when it is not.
#include <benchmark/benchmark.h>
#include <zarn/zarn.h>

#include <string>

#if ZARN_IMAGE_SUPPORT
#include "tests/engine/BarcodeImages.h"
#endif

namespace {

#if ZARN_IMAGE_SUPPORT

const std::string kFlorida =
    "@\n\x1e\rANSI 636010090102DL00410254ZF02950029DLDAQS530460602550\nDCSSMITH\nDDEN\nDACJOHN\nDDFN\n"
    "DADWILLIAM\nDDGN\nDCAE\nDCBNONE\nDCDNONE\nDBD01152019\nDBB07151960\nDBA07152027\nDBC1\nDAU070 "
    "IN\nDAYBRO\n"
    "DAG1234 OCEAN DR\nDAIMIAMI\nDAJFL\nDAK331390000  \nDCF1234567890123\nDCGUSA\nDAW180\n"
    "DCK0000000000123456789\nDDB01302017\rZFZFA\nZFBCLASS E\nZFC00000012\r";

// A 1600 x 1000 scan: zint's symbol (6 pixels a module, about 1330 x 470)
// turned by `degrees` on a light grey ground, with a little noise, as PNG;
// empty without zint or without the symbol.
std::string Scan(double degrees, bool withSymbol) {
  if (zarn::testing::ZintProgram().empty()) return {};
  zarn::GrayImage symbol = zarn::DecodeGrayImage(zarn::testing::ZintPdf417Png(kFlorida, 3));
  if (degrees != 0) symbol = zarn::testing::Rotated(symbol, degrees, symbol.width / 12);
  if (!withSymbol) std::fill(symbol.pixels.begin(), symbol.pixels.end(), 235);
  const zarn::GrayImage scan = zarn::testing::Placed(symbol, 1600, 1000, 235);
  return zarn::testing::EncodePng(zarn::testing::Noisy(scan, 6, 1600));
}

void ReadScan(benchmark::State& state, double degrees, bool withSymbol) {
  const std::string png = Scan(degrees, withSymbol);
  if (png.empty()) {
    state.SkipWithError("zint is not installed (Debian package zint)");
    return;
  }
  for (auto _ : state) {
    try {
      benchmark::DoNotOptimize(zarn::ReadBarcodeImage(png));
    } catch (const zarn::Error& e) {
      if (withSymbol || e.Code() != zarn::ErrorCode::NoBarcode) state.SkipWithError(e.what());
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

void BM_ReadBarcodeImage1600x1000(benchmark::State& state) { ReadScan(state, 0, true); }
BENCHMARK(BM_ReadBarcodeImage1600x1000)->Unit(benchmark::kMillisecond);

void BM_ReadBarcodeImage1600x1000Turned5(benchmark::State& state) { ReadScan(state, 5, true); }
BENCHMARK(BM_ReadBarcodeImage1600x1000Turned5)->Unit(benchmark::kMillisecond);

void BM_ReadBarcodeImage1600x1000NoBarcode(benchmark::State& state) { ReadScan(state, 0, false); }
BENCHMARK(BM_ReadBarcodeImage1600x1000NoBarcode)->Unit(benchmark::kMillisecond);

#endif

}  // namespace
