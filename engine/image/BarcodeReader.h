// Finding the PDF417 barcode of a licence in a grey image with zxing-cpp.
#pragma once

#include <optional>
#include <string>

#include "engine/image/GrayImage.h"

namespace zarn {

// The exact bytes of the first PDF417 barcode zxing-cpp finds in the image
// as it is (upright or upside down, or turned a quarter); nothing when it
// finds none.
std::optional<std::string> FindPdf417(const GrayImage& image);

// The same, and where the image as it is holds none, the image turned by up
// to 10 degrees either way, nearest angles first: zxing-cpp gives up on a
// barcode that is more than about 3 degrees off square. A large photo is
// looked at shrunk first, which is quicker and finds most barcodes. Throws
// Error (NoBarcode) when no look finds one.
std::string ReadPdf417(const GrayImage& image);

}  // namespace zarn
