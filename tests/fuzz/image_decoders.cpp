// The PNG and JPEG decoders read from any bytes; a small image read is then
// turned and shrunk as the barcode reader would. (The barcode search itself
// is zxing-cpp's, and too slow for a fuzz run.)
//
// Input: the bytes of an image file.
#include <zarn/zarn.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <string_view>

#if ZARN_IMAGE_SUPPORT
#include "engine/image/GrayImage.h"
#include "engine/image/ImageTurn.h"
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
#if ZARN_IMAGE_SUPPORT
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    const zarn::GrayImage image = zarn::DecodeGrayImage(bytes);
    if (image.pixels.size() != static_cast<std::size_t>(image.width) * image.height) __builtin_trap();
    if (image.pixels.size() <= 256 * 256) {
      // The turned canvas holds the whole turned image: its bounding box,
      // which for a long thin image is narrower than the image itself.
      const zarn::GrayImage turned = zarn::TurnImage(image, -7.5);
      const double c = std::cos(7.5 * std::numbers::pi / 180), s = std::sin(7.5 * std::numbers::pi / 180);
      if (turned.width + 1e-6 < image.width * c + image.height * s ||
          turned.height + 1e-6 < image.width * s + image.height * c ||
          turned.pixels.size() != static_cast<std::size_t>(turned.width) * turned.height)
        __builtin_trap();
      if (image.width >= 2 && image.height >= 2) zarn::ShrinkImage(image, 2);
    }
  } catch (const zarn::Error& e) {
    const zarn::ErrorCode code = e.Code();
    if (code != zarn::ErrorCode::BadImage && code != zarn::ErrorCode::ImageTooLarge) __builtin_trap();
  }
#else
  (void)data;
  (void)size;
#endif
  return 0;
}
