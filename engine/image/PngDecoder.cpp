#include "engine/image/PngDecoder.h"

#include <png.h>
#include <zarn/zarn.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

namespace zarn {
namespace {

// What libpng's callbacks reach. Plain data only: an error leaves the
// library's frames through longjmp.
struct PngSource {
  const unsigned char* data = nullptr;
  std::size_t size = 0;
  std::size_t offset = 0;
  char message[160] = {};
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t count) {
  auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
  if (count > source->size - source->offset) png_error(png, "the file ends early");
  std::memcpy(out, source->data + source->offset, count);
  source->offset += count;
}

// Keeps libpng's message and jumps back to the setjmp of the step that
// called libpng; nothing is printed.
[[noreturn]] void OnPngError(png_structp png, png_const_charp message) {
  auto* source = static_cast<PngSource*>(png_get_error_ptr(png));
  std::snprintf(source->message, sizeof source->message, "%s", message);
  png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

// The two steps below call libpng under a setjmp of their own and hold no
// object with a destructor, so that a longjmp out of libpng skips none.

// The header: the image's size and whether it keeps an alpha channel once
// turned to 8-bit grey.
bool ReadPngHeader(png_structp png, png_infop info, png_uint_32* width, png_uint_32* height, int* channels) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  *width = png_get_image_width(png, info);
  *height = png_get_image_height(png, info);
  const bool alpha = (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) != 0 ||
                     png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  *channels = alpha ? 2 : 1;
  return true;
}

// The pixels, as 8-bit grey (and alpha when the header said so), into
// `pixels`, which holds width * height * channels bytes.
bool ReadPngPixels(png_structp png, png_infop info, png_bytep pixels, png_uint_32 width, png_uint_32 height,
                   int channels) {
  if (setjmp(png_jmpbuf(png))) return false;
  const int colorType = png_get_color_type(png, info);
  const int bitDepth = png_get_bit_depth(png, info);
  if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  if (bitDepth == 16) png_set_strip_16(png);
  if (colorType & PNG_COLOR_MASK_COLOR) png_set_rgb_to_gray_fixed(png, 1, -1, -1);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  const png_size_t rowBytes = static_cast<png_size_t>(width) * channels;
  if (png_get_rowbytes(png, info) != rowBytes) png_error(png, "unexpected row layout");
  for (int pass = 0; pass < passes; ++pass) {
    for (png_uint_32 y = 0; y < height; ++y) png_read_row(png, pixels + y * rowBytes, nullptr);
  }
  return true;
}

[[noreturn]] void Damaged(const PngSource& source) {
  throw Error(ErrorCode::BadImage, std::string("the PNG image is damaged: ") + source.message);
}

class PngReadStruct {
 public:
  explicit PngReadStruct(PngSource& source)
      : png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, OnPngError, OnPngWarning)) {
    if (png_ == nullptr) throw std::bad_alloc();
    info_ = png_create_info_struct(png_);
    if (info_ == nullptr) {
      png_destroy_read_struct(&png_, nullptr, nullptr);
      throw std::bad_alloc();
    }
  }
  ~PngReadStruct() { png_destroy_read_struct(&png_, &info_, nullptr); }
  PngReadStruct(const PngReadStruct&) = delete;
  PngReadStruct& operator=(const PngReadStruct&) = delete;

  png_structp Png() const { return png_; }
  png_infop Info() const { return info_; }

 private:
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
};

}  // namespace

bool LooksLikePng(std::string_view bytes) {
  static constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
  return bytes.substr(0, 8) == std::string_view(kSignature, 8);
}

GrayImage DecodePng(std::string_view bytes) {
  PngSource source;
  source.data = reinterpret_cast<const unsigned char*>(bytes.data());
  source.size = bytes.size();
  PngReadStruct reader(source);
  png_set_read_fn(reader.Png(), &source, ReadFromMemory);

  png_uint_32 width = 0, height = 0;
  int channels = 1;
  if (!ReadPngHeader(reader.Png(), reader.Info(), &width, &height, &channels)) Damaged(source);
  CheckImageSize(width, height, "PNG");

  GrayImage image;
  image.width = static_cast<int>(width);
  image.height = static_cast<int>(height);
  const std::size_t count = static_cast<std::size_t>(width) * height;
  image.pixels.resize(count * channels);
  if (!ReadPngPixels(reader.Png(), reader.Info(), image.pixels.data(), width, height, channels))
    Damaged(source);

  if (channels == 2) {
    // Grey and alpha, laid over white, in place: pixel i's pair lies at or
    // after where its grey goes.
    std::uint8_t* p = image.pixels.data();
    for (std::size_t i = 0; i < count; ++i) {
      const unsigned grey = p[2 * i], alpha = p[2 * i + 1];
      p[i] = static_cast<std::uint8_t>((grey * alpha + 255 * (255 - alpha) + 127) / 255);
    }
    image.pixels.resize(count);
  }
  return image;
}

}  // namespace zarn
