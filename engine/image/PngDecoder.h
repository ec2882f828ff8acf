// PNG images read with libpng, straight to 8-bit grey.
#pragma once

#include <string_view>

#include "engine/image/GrayImage.h"

namespace zarn {

// Whether the bytes begin with the PNG signature.
bool LooksLikePng(std::string_view bytes);

// Every colour type and bit depth, interlaced or not; colour turned to grey
// by the usual weights, transparency laid over white. Throws Error as
// DecodeGrayImage does ("the PNG image is damaged: ...").
GrayImage DecodePng(std::string_view bytes);

}  // namespace zarn
