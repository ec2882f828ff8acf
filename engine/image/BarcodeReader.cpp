#include "engine/image/BarcodeReader.h"

// The text of a zxing-cpp result as UTF-8 (the bytes are what is used here;
// this only keeps the header's transition note quiet).
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>
#include <zarn/zarn.h>

#include <array>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "engine/image/ImageTurn.h"

namespace zarn {
namespace {

// The turns tried after the image as it is, in degrees: zxing-cpp finds a
// barcode up to about 2.5 to 3 degrees off square, so steps of 2.5 leave
// at most 1.25 to it, out to 10 degrees either way.
constexpr std::array<double, 8> kTurns = {2.5, -2.5, 5, -5, 7.5, -7.5, 10, -10};

// Photos of more pixels than this are looked at shrunk.
constexpr long kShrinkAbovePixels = 4'000'000;

// zxing-cpp's PDF417 decoder shares memory between the threads that call it
// (ThreadSanitizer sees one thread read, inside the library, what another
// wrote), so the library is entered by one thread at a time. Decoding the
// picture and turning it still run on every thread at once.
std::mutex& DecoderLock() {
  static std::mutex lock;
  return lock;
}

}  // namespace

std::optional<std::string> FindPdf417(const GrayImage& image, bool quarterTurns) {
  ZXing::DecodeHints hints;
  hints.setFormats(ZXing::BarcodeFormat::PDF417);
  hints.setTryHarder(true);
  hints.setTryRotate(quarterTurns);
  hints.setMaxNumberOfSymbols(1);
  const ZXing::ImageView view(image.pixels.data(), image.width, image.height, ZXing::ImageFormat::Lum);
  const std::lock_guard<std::mutex> hold(DecoderLock());
  const ZXing::Result result = ZXing::ReadBarcode(view, hints);
  if (!result.isValid()) return std::nullopt;
  const ZXing::ByteArray& bytes = result.bytes();
  return std::string(bytes.begin(), bytes.end());
}

namespace {

// The image as it is, then turned.
std::optional<std::string> FindPdf417Turned(const GrayImage& image) {
  if (auto found = FindPdf417(image)) return found;
  for (double turn : kTurns) {
    if (auto found = FindPdf417(TurnImage(image, turn))) return found;
  }
  return std::nullopt;
}

}  // namespace

std::string ReadPdf417(const GrayImage& image) {
  const long pixels = static_cast<long>(image.width) * image.height;
  if (pixels <= kShrinkAbovePixels) {
    if (auto found = FindPdf417Turned(image)) return *std::move(found);
  } else {
    // Shrunk by the least whole factor that brings it under the threshold.
    int factor = 2;
    while (pixels / (static_cast<long>(factor) * factor) > kShrinkAbovePixels) ++factor;
    if (auto found = FindPdf417Turned(ShrinkImage(image, factor))) return *std::move(found);
    if (auto found = FindPdf417(image, /*quarterTurns=*/false)) return *std::move(found);
  }
  throw Error(ErrorCode::NoBarcode, "no PDF417 barcode was found in the image");
}

}  // namespace zarn
