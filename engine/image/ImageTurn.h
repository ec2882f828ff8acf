// Turning and shrinking a grey image, for a second look at a barcode that
// the reader did not find in the image as it is.
#pragma once

#include "engine/image/GrayImage.h"

namespace zarn {

// The image turned by `degrees` about its centre (positive: anticlockwise
// as the picture is seen), by bilinear interpolation, on a canvas grown to
// hold all of it; the corners it uncovers are white.
GrayImage TurnImage(const GrayImage& image, double degrees);

// The image `factor` times smaller each way, each pixel the mean of the
// factor by factor block it stands for (the last, partial blocks dropped).
GrayImage ShrinkImage(const GrayImage& image, int factor);

}  // namespace zarn
