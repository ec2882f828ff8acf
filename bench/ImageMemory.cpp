// The peak memory of reading the barcode of a 12-megapixel photo (4000 x
// 3000, as JPEG; the target: under 64 MB). The photo is made first (with
// zint's symbol of a payload, turned and noisy on a darker ground), then
// read by a fresh copy of this program, which reports its own peak
// resident size (VmHWM) before and after the read, and the time it took.
//
//   zarn_image_memory           makes the photos, reads each in a child, prints the figures
//   zarn_image_memory FILE      reads FILE and prints its figures
#include <sys/wait.h>
#include <unistd.h>
#include <zarn/zarn.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "tests/ScratchDir.h"
#include "tests/engine/BarcodeImages.h"

namespace {

long PeakKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

int ReadOne(const char* path) {
  const long before = PeakKb();
  const auto start = std::chrono::steady_clock::now();
  std::string outcome;
  try {
    outcome = std::to_string(zarn::ReadBarcodeImageFile(path).size()) + " bytes read";
  } catch (const zarn::Error& e) {
    outcome = e.what();
  }
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("peak %6.1f MB (%5.1f MB before the read), %7.1f ms: %s\n", PeakKb() / 1024.0, before / 1024.0,
              ms, outcome.c_str());
  return 0;
}

const std::string kPayload =
    "@\n\x1e\rANSI 636010090102DL00410254ZF02950029DLDAQS530460602550\nDCSSMITH\nDDEN\nDACJOHN\nDDFN\n"
    "DADWILLIAM\nDDGN\nDCAE\nDCBNONE\nDCDNONE\nDBD01152019\nDBB07151960\nDBA07152027\nDBC1\nDAU070 "
    "IN\nDAYBRO\n"
    "DAG1234 OCEAN DR\nDAIMIAMI\nDAJFL\nDAK331390000  \nDCF1234567890123\nDCGUSA\nDAW180\n"
    "DCK0000000000123456789\nDDB01302017\rZFZFA\nZFBCLASS E\nZFC00000012\r";

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2) return ReadOne(argv[1]);
  if (!zarn::HasImageSupport()) {
    std::puts("zarn_image_memory: this copy of zarn was built without image support (zxing-cpp)");
    return 0;
  }
  if (zarn::testing::ZintProgram().empty()) {
    std::puts("zarn_image_memory: zint is not installed (Debian package zint)");
    return 0;
  }
  const zarn::GrayImage symbol = zarn::DecodeGrayImage(zarn::testing::ZintPdf417Png(kPayload, 4));
  zarn::testing::ScratchDir dir;
  const struct {
    const char* name;
    double degrees;
    bool symbol;
  } photos[] = {{"upright", 0, true}, {"turned 6 degrees", 6, true}, {"no barcode", 0, false}};
  for (const auto& photo : photos) {
    zarn::GrayImage picture = zarn::testing::Rotated(symbol, photo.degrees, symbol.width / 10);
    if (!photo.symbol) std::fill(picture.pixels.begin(), picture.pixels.end(), 200);
    const std::string jpeg = zarn::testing::EncodeJpeg(
        zarn::testing::Noisy(zarn::testing::Placed(picture, 4000, 3000, 90), 10, 12), 85);
    const std::string path = (dir.Path() / "photo.jpg").string();
    dir.Write("photo.jpg", jpeg);
    std::printf("4000 x 3000 JPEG, %-17s %5.1f MB file: ", photo.name, jpeg.size() / 1048576.0);
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == 0) {
      ::execl("/proc/self/exe", argv[0], path.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
  }
  return 0;
}
