#include "engine/image/GrayImage.h"

#include <zarn/zarn.h>

#include <string>

#include "engine/image/JpegDecoder.h"
#include "engine/image/PngDecoder.h"

namespace zarn {

void CheckImageSize(std::uint64_t width, std::uint64_t height, const char* kind) {
  if (width == 0 || height == 0)
    throw Error(ErrorCode::BadImage, std::string("the ") + kind + " image has no pixels");
  // Both come from 32-bit header fields, so the product cannot overflow.
  const std::uint64_t pixels = width * height;
  if (pixels > static_cast<std::uint64_t>(kMaxImagePixels)) {
    throw Error(ErrorCode::ImageTooLarge, "the image has " + std::to_string(pixels) + " pixels; at most " +
                                              std::to_string(kMaxImagePixels) + " are read");
  }
}

GrayImage DecodeGrayImage(std::string_view bytes) {
  if (LooksLikePng(bytes)) return DecodePng(bytes);
  if (LooksLikeJpeg(bytes)) return DecodeJpeg(bytes);
  throw Error(ErrorCode::BadImage, "not a PNG or JPEG image");
}

}  // namespace zarn
