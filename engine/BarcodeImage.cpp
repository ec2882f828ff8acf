// The public functions that read a licence's barcode from an image. Built
// with zxing-cpp, libpng and libjpeg where the build found all three
// (ZARN_IMAGE_SUPPORT); without them they say so.
#include <zarn/zarn.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "base/ErrorText.h"
#include "base/PlainFile.h"
#if ZARN_IMAGE_SUPPORT
#include "engine/image/BarcodeReader.h"
#include "engine/image/GrayImage.h"
#endif

namespace zarn {
inline namespace v1 {
namespace {

[[noreturn]] void NoImageSupport() {
  throw Error(ErrorCode::NoImageSupport, "this copy of zarn was built without image support (zxing-cpp)");
}

}  // namespace

bool HasImageSupport() { return ZARN_IMAGE_SUPPORT != 0; }

std::string ReadBarcodeImage(std::string_view imageBytes) {
#if ZARN_IMAGE_SUPPORT
  return ReadPdf417(DecodeGrayImage(imageBytes));
#else
  (void)imageBytes;
  NoImageSupport();
#endif
}

std::string ReadBarcodeImageFile(const std::string& path) {
  if (!HasImageSupport()) NoImageSupport();
  PlainFile file(path);
  if (file.Error() != 0) throw Error(ErrorCode::FileError, path + ": " + ErrorText(file.Error(), path));
  const auto tooLarge = [&](std::uint64_t size) {
    return Error(ErrorCode::FileError, path + ": the file has " + std::to_string(size) + " bytes; at most " +
                                           std::to_string(kMaxImageFileBytes) + " are read");
  };
  if (file.Size() > static_cast<std::uint64_t>(kMaxImageFileBytes)) throw tooLarge(file.Size());
  // The size when it was opened, and one byte more to see a file that grew.
  std::string bytes(static_cast<std::size_t>(file.Size()) + 1, '\0');
  std::size_t used = 0;
  for (;;) {
    if (used == bytes.size()) {
      if (bytes.size() > static_cast<std::size_t>(kMaxImageFileBytes)) throw tooLarge(bytes.size());
      bytes.resize(std::min(bytes.size() * 2, static_cast<std::size_t>(kMaxImageFileBytes) + 1));
    }
    std::size_t got = 0;
    if (int err = file.Read(bytes.data() + used, bytes.size() - used, got); err != 0) {
      throw Error(ErrorCode::FileError, path + ": " + ErrorText(err, path));
    }
    if (got == 0) break;
    used += got;
  }
  bytes.resize(used);
#if ZARN_IMAGE_SUPPORT
  // The file's bytes are let go once the image is read from them.
  GrayImage image = DecodeGrayImage(bytes);
  std::string().swap(bytes);
  return ReadPdf417(image);
#else
  return ReadBarcodeImage(bytes);
#endif
}

}  // namespace v1
}  // namespace zarn
