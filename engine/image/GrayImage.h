// An image as the barcode reader looks at it: one byte of grey per pixel,
// 0 black to 255 white, row after row with no padding.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace zarn {

struct GrayImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height bytes

  std::uint8_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// The PNG or JPEG image in `bytes`, turned to grey. Throws Error: BadImage
// for bytes that are neither or a damaged image, ImageTooLarge for one of
// more than kMaxImagePixels pixels (refused from its header, before its
// pixels are read).
GrayImage DecodeGrayImage(std::string_view bytes);

// Throws Error (ImageTooLarge, or BadImage for an image with no pixels)
// unless a width by height image may be read. `kind` names it: "PNG".
void CheckImageSize(std::uint64_t width, std::uint64_t height, const char* kind);

}  // namespace zarn
