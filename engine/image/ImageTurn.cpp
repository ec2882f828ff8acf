#include "engine/image/ImageTurn.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace zarn {

GrayImage TurnImage(const GrayImage& image, double degrees) {
  const double angle = degrees * std::numbers::pi / 180.0;
  const double c = std::cos(angle), s = std::sin(angle);
  const int w = image.width, h = image.height;
  GrayImage turned;
  turned.width = static_cast<int>(std::ceil(std::abs(w * c) + std::abs(h * s)));
  turned.height = static_cast<int>(std::ceil(std::abs(w * s) + std::abs(h * c)));
  turned.pixels.assign(static_cast<std::size_t>(turned.width) * turned.height, 255);

  // Each pixel of the turned image takes the source point that turns onto
  // it: rows of the target are lines across the source, walked in 16.16
  // fixed point. With y pointing down, an anticlockwise turn on screen maps
  // the target (x, y) from the source (c x - s y, s x + c y) about the
  // centres.
  constexpr int kShift = 16;
  constexpr double kOne = 1 << kShift;
  const double cx = (w - 1) / 2.0, cy = (h - 1) / 2.0;
  const double tx = (turned.width - 1) / 2.0, ty = (turned.height - 1) / 2.0;
  const auto dxStep = static_cast<std::int64_t>(std::llround(c * kOne));
  const auto dyStep = static_cast<std::int64_t>(std::llround(s * kOne));
  const std::int64_t maxX = static_cast<std::int64_t>(w - 1) << kShift;
  const std::int64_t maxY = static_cast<std::int64_t>(h - 1) << kShift;
  const std::uint8_t* src = image.pixels.data();
  for (int y = 0; y < turned.height; ++y) {
    const double ry = y - ty, rx = -tx;
    auto sx = static_cast<std::int64_t>(std::llround((c * rx - s * ry + cx) * kOne));
    auto sy = static_cast<std::int64_t>(std::llround((s * rx + c * ry + cy) * kOne));
    std::uint8_t* out = turned.pixels.data() + static_cast<std::size_t>(y) * turned.width;
    for (int x = 0; x < turned.width; ++x, sx += dxStep, sy += dyStep) {
      if (sx < 0 || sy < 0 || sx > maxX || sy > maxY) continue;
      const int x0 = static_cast<int>(sx >> kShift), y0 = static_cast<int>(sy >> kShift);
      const int fx = static_cast<int>((sx >> 8) & 0xFF), fy = static_cast<int>((sy >> 8) & 0xFF);
      const int x1 = x0 + 1 < w ? x0 + 1 : x0, y1 = y0 + 1 < h ? y0 + 1 : y0;
      const std::uint8_t* row0 = src + static_cast<std::size_t>(y0) * w;
      const std::uint8_t* row1 = src + static_cast<std::size_t>(y1) * w;
      const int top = row0[x0] * (256 - fx) + row0[x1] * fx;
      const int bottom = row1[x0] * (256 - fx) + row1[x1] * fx;
      out[x] = static_cast<std::uint8_t>((top * (256 - fy) + bottom * fy + (1 << 15)) >> 16);
    }
  }
  return turned;
}

GrayImage ShrinkImage(const GrayImage& image, int factor) {
  GrayImage small;
  small.width = image.width / factor;
  small.height = image.height / factor;
  small.pixels.resize(static_cast<std::size_t>(small.width) * small.height);
  const int area = factor * factor;
  for (int y = 0; y < small.height; ++y) {
    for (int x = 0; x < small.width; ++x) {
      int sum = 0;
      for (int dy = 0; dy < factor; ++dy) {
        const std::uint8_t* row =
            image.pixels.data() + static_cast<std::size_t>(y * factor + dy) * image.width;
        for (int dx = 0; dx < factor; ++dx) sum += row[x * factor + dx];
      }
      small.pixels[static_cast<std::size_t>(y) * small.width + x] =
          static_cast<std::uint8_t>((sum + area / 2) / area);
    }
  }
  return small;
}

}  // namespace zarn
