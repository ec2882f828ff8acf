// Test helpers for reading barcodes from images: PDF417 images of a payload
// made with the zint command, the transforms a photo or a scan puts them
// through (turned, scaled, blurred, noisy, JPEG-compressed), all in memory,
// and PNG and JPEG writers for grey images. The transforms are written here
// apart from the program's own turning, so that the reader is not checked
// against itself.
#pragma once

// jpeglib.h needs the definitions of stdio.h before it.
#include <cstdio>
// clang-format off: after stdio.h
#include <jpeglib.h>
// clang-format on

#include <fcntl.h>
#include <png.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/image/GrayImage.h"
#include "tests/ScratchDir.h"

namespace zarn::testing {

// The zint program on the PATH, empty when there is none.
inline std::string ZintProgram() {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= dirs.size()) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    const std::filesystem::path candidate = std::filesystem::path(dirs.substr(start, end - start)) / "zint";
    if (end > start && ::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    start = end + 1;
  }
  return {};
}

// The PNG that zint makes of the payload's bytes as a PDF417 symbol, each
// module `scale` * 2 pixels wide, with its quiet zones; `foreground` and
// `background` are zint's --fg and --bg colours ("--bg=FFFFFF00" for a transparent ground).
// Throws when zint fails.
inline std::string ZintPdf417Png(const std::string& payload, int scale, const std::string& foreground = {},
                                 const std::string& background = {}) {
  const std::string zint = ZintProgram();
  if (zint.empty()) throw std::runtime_error("zint is not installed (Debian package zint)");
  ScratchDir dir;
  dir.Write("payload.txt", payload);
  const std::string in = (dir.Path() / "payload.txt").string(), out = (dir.Path() / "symbol.png").string();
  const std::string scaleArg = "--scale=" + std::to_string(scale);
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    // zint's report of what it made goes nowhere; stdout's buffer is the
    // parent's, so it is left unflushed.
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDOUT_FILENO);
    std::vector<const char*> args = {"zint",           "-b", "PDF417",   "--binary", "--quietzones",
                                     scaleArg.c_str(), "-i", in.c_str(), "-o",       out.c_str()};
    const std::string fg = "--fg=" + foreground, bg = "--bg=" + background;
    if (!foreground.empty()) args.push_back(fg.c_str());
    if (!background.empty()) args.push_back(bg.c_str());
    args.push_back(nullptr);
    ::execv(zint.c_str(), const_cast<char* const*>(args.data()));
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("zint failed on the payload");
  return ReadBytes(dir.Path() / "symbol.png");
}

inline std::uint8_t Clamp(double value) {
  return static_cast<std::uint8_t>(value < 0 ? 0 : value > 255 ? 255 : std::lround(value));
}

inline double Sample(const GrayImage& image, double x, double y) {
  // Bilinear, white outside the image.
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const double fx = x - x0, fy = y - y0;
  const auto at = [&](int px, int py) -> double {
    if (px < 0 || py < 0 || px >= image.width || py >= image.height) return 255;
    return image.At(px, py);
  };
  return (at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx) * (1 - fy) +
         (at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx) * fy;
}

// Turned about the centre by `degrees` (clockwise as seen), on a canvas of
// the same size with `margin` white pixels added each way first.
inline GrayImage Rotated(const GrayImage& image, double degrees, int margin) {
  GrayImage out;
  out.width = image.width + 2 * margin;
  out.height = image.height + 2 * margin;
  out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
  const double a = degrees * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
  const double cx = out.width / 2.0, cy = out.height / 2.0;
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      const double sx = c * dx + s * dy + cx - margin - 0.5, sy = -s * dx + c * dy + cy - margin - 0.5;
      out.pixels[static_cast<std::size_t>(y) * out.width + x] = Clamp(Sample(image, sx, sy));
    }
  }
  return out;
}

inline GrayImage Scaled(const GrayImage& image, double factor) {
  GrayImage out;
  out.width = static_cast<int>(image.width * factor);
  out.height = static_cast<int>(image.height * factor);
  out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      out.pixels[static_cast<std::size_t>(y) * out.width + x] =
          Clamp(Sample(image, (x + 0.5) / factor - 0.5, (y + 0.5) / factor - 0.5));
    }
  }
  return out;
}

// Each pixel the mean of the 3x3 block around it.
inline GrayImage Blurred(const GrayImage& image) {
  GrayImage out = image;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      int sum = 0, count = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int px = x + dx, py = y + dy;
          if (px < 0 || py < 0 || px >= image.width || py >= image.height) continue;
          sum += image.At(px, py), ++count;
        }
      }
      out.pixels[static_cast<std::size_t>(y) * image.width + x] = static_cast<std::uint8_t>(sum / count);
    }
  }
  return out;
}

// Gaussian noise of the given spread, the same for the same seed.
inline GrayImage Noisy(const GrayImage& image, double sigma, unsigned seed) {
  GrayImage out = image;
  std::mt19937 random(seed);
  std::normal_distribution<double> noise(0, sigma);
  for (std::uint8_t& p : out.pixels) p = Clamp(p + noise(random));
  return out;
}

// The image in the middle of a canvas of the given size and grey.
inline GrayImage Placed(const GrayImage& image, int width, int height, std::uint8_t background) {
  GrayImage out;
  out.width = width;
  out.height = height;
  out.pixels.assign(static_cast<std::size_t>(width) * height, background);
  const int left = (width - image.width) / 2, top = (height - image.height) / 2;
  for (int y = 0; y < image.height; ++y) {
    std::copy_n(image.pixels.data() + static_cast<std::size_t>(y) * image.width, image.width,
                out.pixels.data() + static_cast<std::size_t>(y + top) * width + left);
  }
  return out;
}

// libpng writes into a string.
inline void AppendPngBytes(png_structp png, png_bytep data, png_size_t size) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}
inline void FlushPngBytes(png_structp) {}

enum class PngLayout { Plain, Interlaced };

// A grey PNG of the image, interlaced or not.
inline std::string EncodePng(const GrayImage& image, PngLayout layout = PngLayout::Plain) {
  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &bytes, AppendPngBytes, FlushPngBytes);
  png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_GRAY,
               layout == PngLayout::Interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_bytep> rows;
  for (int y = 0; y < image.height; ++y) {
    rows.push_back(const_cast<png_bytep>(image.pixels.data() + static_cast<std::size_t>(y) * image.width));
  }
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

inline void PutBigEndian(std::string& bytes, std::size_t at, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<char>(value >> (8 * (size - 1 - i)));
}

// The PNG with its header changed to claim another size (its checksum made
// right again), its pixel data left as it was: a file that claims a size it
// does not hold.
inline std::string PngClaiming(std::string png, std::uint32_t width, std::uint32_t height) {
  // The header chunk's data follows the signature (8), its length (4) and
  // its type (4); its checksum covers the type and the 13 bytes of data.
  PutBigEndian(png, 16, width, 4);
  PutBigEndian(png, 20, height, 4);
  const auto* chunk = reinterpret_cast<const Bytef*>(png.data() + 12);
  PutBigEndian(png, 29, static_cast<std::uint32_t>(crc32(crc32(0, nullptr, 0), chunk, 17)), 4);
  return png;
}

// The same for a baseline JPEG: its frame header changed.
inline std::string JpegClaiming(std::string jpeg, std::uint16_t width, std::uint16_t height) {
  const std::size_t frame = jpeg.find("\xFF\xC0");
  if (frame == std::string::npos) throw std::runtime_error("no baseline frame header");
  // The marker (2), the segment's length (2), the sample precision (1).
  PutBigEndian(jpeg, frame + 5, height, 2);
  PutBigEndian(jpeg, frame + 7, width, 2);
  return jpeg;
}

// A baseline JPEG of the image at the given quality: grey, or with
// `colour` a blue-on-cream picture of it in YCbCr.
inline std::string EncodeJpeg(const GrayImage& image, int quality, bool colour = false) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(image.width);
  info.image_height = static_cast<JDIMENSION>(image.height);
  info.input_components = colour ? 3 : 1;
  info.in_color_space = colour ? JCS_RGB : JCS_GRAYSCALE;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(static_cast<std::size_t>(image.width) * 3);
  while (info.next_scanline < info.image_height) {
    const std::uint8_t* grey =
        image.pixels.data() + static_cast<std::size_t>(info.next_scanline) * image.width;
    if (colour) {
      for (int x = 0; x < image.width; ++x) {
        const double ink = 1 - grey[x] / 255.0;  // cream (250, 240, 210) to navy (20, 30, 110)
        row[3 * x] = Clamp(250 - 230 * ink);
        row[3 * x + 1] = Clamp(240 - 210 * ink);
        row[3 * x + 2] = Clamp(210 - 100 * ink);
      }
    } else {
      std::copy_n(grey, image.width, row.data());
    }
    JSAMPROW rows = row.data();
    jpeg_write_scanlines(&info, &rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::string bytes(reinterpret_cast<const char*>(buffer), size);
  std::free(buffer);
  return bytes;
}

}  // namespace zarn::testing
