// JPEG images read with libjpeg, straight to 8-bit grey.
#pragma once

#include <string_view>

#include "engine/image/GrayImage.h"

namespace zarn {

// Whether the bytes begin with a JPEG start-of-image marker.
bool LooksLikeJpeg(std::string_view bytes);

// Grey and colour (YCbCr, RGB) images, baseline or progressive. Throws
// Error as DecodeGrayImage does ("the JPEG image is damaged: ..."); a file
// that ends before its last scan is damaged.
GrayImage DecodeJpeg(std::string_view bytes);

}  // namespace zarn
