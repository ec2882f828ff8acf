// Finding the PDF417 barcode of a licence in a grey image with zxing-cpp.
#pragma once

#include <optional>
#include <string>

#include "engine/image/GrayImage.h"

namespace zarn {

// The exact bytes of the first PDF417 barcode zxing-cpp finds in the image
// as it is, upright or upside down, and with `quarterTurns` also turned a
// quarter either way; nothing when it finds none.
std::optional<std::string> FindPdf417(const GrayImage& image, bool quarterTurns = true);

// The same, and where the image as it is holds none, the image turned by up
// to 10 degrees either way, nearest angles first: zxing-cpp gives up on a
// barcode that is more than about 3 degrees off square. A large photo is
// looked at shrunk, as it is and turned, and then once at its full size
// for a small barcode that the shrunk copy blurred, upright or upside down
// only: that look costs the most time and memory, and a quarter turn
// doubles both. Throws Error (NoBarcode) when no look finds one.
std::string ReadPdf417(const GrayImage& image);

}  // namespace zarn
