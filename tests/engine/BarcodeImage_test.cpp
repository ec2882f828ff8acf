// Reading a licence's PDF417 barcode from an image (ReadBarcodeImage,
// ReadBarcodeImageFile): symbols made by zint from realistic payloads, read
// back byte for byte as they are and after the transforms of a photo or a
// scan; colour, transparent and interlaced images; many threads at once;
// and the images and files it refuses, each with its reason.
#include <gtest/gtest.h>
#include <zarn/zarn.h>

#include <string>
#include <vector>

#if ZARN_IMAGE_SUPPORT
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <map>
#include <thread>

#include "engine/image/GrayImage.h"
#include "tests/ScratchDir.h"
#include "tests/engine/BarcodeImages.h"
#endif

namespace zarn {
namespace {

// Three payloads as cards carry them: a Florida licence of version 09 with
// the state's ZF subfile, a version 01 card (no jurisdiction version, the
// full name in DAA), and an Ontario identification card of version 10. The
// separators are LF, RS and CR; the offsets and lengths add up.
const std::string kFlorida =
    "@\n\x1e\rANSI 636010090102DL00410254ZF02950029DLDAQS530460602550\nDCSSMITH\nDDEN\nDACJOHN\nDDFN\n"
    "DADWILLIAM\nDDGN\nDCAE\nDCBNONE\nDCDNONE\nDBD01152019\nDBB07151960\nDBA07152027\nDBC1\nDAU070 "
    "IN\nDAYBRO\n"
    "DAG1234 OCEAN DR\nDAIMIAMI\nDAJFL\nDAK331390000  \nDCF1234567890123\nDCGUSA\nDAW180\n"
    "DCK0000000000123456789\nDDB01302017\rZFZFA\nZFBCLASS E\nZFC00000012\r";
const std::string kVersion01 =
    "@\n\x1e\rANSI 6360260101DL00290132DLDAAJONES,MARY,ANN\nDAG45 ELM ST\nDAIPHOENIX\nDAJAZ\nDAK85001\n"
    "DAQD12345678\nDARD\nDBA20260311\nDBB19700311\nDBC2\nDBD20180311\nDAU505\nDAW130\r";
const std::string kOntario =
    "@\n\x1e\rANSI "
    "636012100002ID00410218ZO02590017IDDAQB1234-56789-01231\nDCSBOUCHARD\nDDEN\nDACMARIE\nDDFN\n"
    "DADCLAIRE ANNE\nDDGN\nDBD20210602\nDBB19860131\nDBA20260131\nDBC2\nDAU162 cm\nDAYBLU\nDAG88 KING ST W\n"
    "DAITORONTO\nDAJON\nDAKM5V 1A1\nDCFAB1234567\nDCGCAN\nDDAF\nDDB20200101\nDDK1\rZOZOA1\nZOBSAMPLE\r";

// The code and the message of the Error that `read` throws; NoBarcode's
// code with "no error" when it throws none.
template <typename Read>
std::pair<ErrorCode, std::string> Refusal(Read read) {
  try {
    read();
  } catch (const Error& e) {
    return {e.Code(), e.what()};
  }
  return {ErrorCode::UnknownEntry, "no error"};
}

#if !ZARN_IMAGE_SUPPORT

TEST(BarcodeImageTest, ACopyWithoutImageSupportSaysSo) {
  EXPECT_FALSE(HasImageSupport());
  const std::string message = "this copy of zarn was built without image support (zxing-cpp)";
  EXPECT_EQ(Refusal([] { ReadBarcodeImage("\x89PNG\r\n\x1a\n"); }),
            std::make_pair(ErrorCode::NoImageSupport, message));
  EXPECT_EQ(Refusal([] { ReadBarcodeImageFile("card.png"); }),
            std::make_pair(ErrorCode::NoImageSupport, message));
}

TEST(BarcodeImageTest, ReadingImagesNeedsImageSupport) {
  GTEST_SKIP()
      << "zarn was built without image support: it needs zxing-cpp, libpng and libjpeg (Debian packages "
         "libzxing-dev, libpng-dev, libjpeg-dev)";
}

#else

using testing::EncodeJpeg;
using testing::EncodePng;
using testing::PngLayout;
using testing::ScratchDir;
using testing::ZintPdf417Png;

// A grey image of the given size: a smooth gradient with a few dark bars,
// something like a card's back without a barcode.
GrayImage Picture(int width, int height) {
  GrayImage image;
  image.width = width;
  image.height = height;
  image.pixels.resize(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool bar = (x / 7) % 5 == 0 && y > height / 3 && y < 2 * height / 3;
      image.pixels[static_cast<std::size_t>(y) * width + x] =
          static_cast<std::uint8_t>(bar ? 30 : 120 + (x + y) % 100);
    }
  }
  return image;
}

TEST(BarcodeImageTest, ACopyWithImageSupportSaysSo) { EXPECT_TRUE(HasImageSupport()); }

// The images made with zint, once for the suite: zint's own PNG of each
// payload (one-bit palette) and the Florida symbol as a grey image for the
// transforms.
class BarcodeImageReading : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (testing::ZintProgram().empty()) return;
    for (const std::string* payload : {&kFlorida, &kVersion01, &kOntario}) {
      zintPngs_[payload] = ZintPdf417Png(*payload, 2);
    }
    florida_ = DecodeGrayImage(zintPngs_[&kFlorida]);
  }
  static void TearDownTestSuite() { zintPngs_.clear(); }

  void SetUp() override {
    if (testing::ZintProgram().empty()) GTEST_SKIP() << "zint is not installed (Debian package zint)";
  }

  static std::map<const std::string*, std::string> zintPngs_;
  static GrayImage florida_;
};
std::map<const std::string*, std::string> BarcodeImageReading::zintPngs_;
GrayImage BarcodeImageReading::florida_;

TEST_F(BarcodeImageReading, ReadsEachPayloadByteForByte) {
  for (const std::string* payload : {&kFlorida, &kVersion01, &kOntario}) {
    const std::string read = ReadBarcodeImage(zintPngs_[payload]);
    EXPECT_EQ(read, *payload);
    EXPECT_EQ(read.substr(0, 4), "@\n\x1e\r");
    EXPECT_EQ(read.back(), '\r');
  }
  // A byte outside ASCII (a Latin-1 E acute, as some cards write accented
  // names) stays the one byte, where a text converted to UTF-8 has two.
  std::string accented = kOntario;
  accented.replace(accented.find("DACMARIE"), 8,
                   "DACREN\xC9"
                   "E");
  EXPECT_EQ(ReadBarcodeImage(ZintPdf417Png(accented, 2)), accented);
}

TEST_F(BarcodeImageReading, ReadsCopiesTurnedScaledBlurredNoisyAndCompressed) {
  const GrayImage& symbol = florida_;
  // The margin leaves room for the corners of a turned symbol.
  const int margin = symbol.width / 10;
  const struct {
    const char* name;
    std::function<std::string()> image;
  } cases[] = {
      {"turned 1 degree", [&] { return EncodePng(testing::Rotated(symbol, 1, margin)); }},
      {"turned -1 degree", [&] { return EncodePng(testing::Rotated(symbol, -1, margin)); }},
      {"turned 5 degrees", [&] { return EncodePng(testing::Rotated(symbol, 5, margin)); }},
      {"turned -5 degrees", [&] { return EncodePng(testing::Rotated(symbol, -5, margin)); }},
      {"turned 10 degrees", [&] { return EncodePng(testing::Rotated(symbol, 10, margin)); }},
      {"turned -10 degrees", [&] { return EncodePng(testing::Rotated(symbol, -10, margin)); }},
      {"scaled 0.6", [&] { return EncodePng(testing::Scaled(symbol, 0.6)); }},
      {"scaled 2", [&] { return EncodePng(testing::Scaled(symbol, 2)); }},
      {"blurred", [&] { return EncodePng(testing::Blurred(symbol)); }},
      {"noisy", [&] { return EncodePng(testing::Noisy(symbol, 40, 417)); }},
      {"JPEG quality 40", [&] { return EncodeJpeg(symbol, 40); }},
      {"noisy, turned 4 degrees, JPEG quality 40",
       [&] { return EncodeJpeg(testing::Noisy(testing::Rotated(symbol, 4, margin), 25, 90), 40); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadBarcodeImage(c.image()), kFlorida);
  }
}

TEST_F(BarcodeImageReading, ReadsALargePhotoThroughAShrunkCopy) {
  // Above 4 megapixels the image is looked at shrunk, as it is and turned.
  const GrayImage symbol = testing::Rotated(testing::Scaled(florida_, 2), -5, florida_.width / 5);
  const GrayImage photo = testing::Noisy(testing::Placed(symbol, 2600, 1600, 110), 12, 2600);
  EXPECT_EQ(ReadBarcodeImage(EncodeJpeg(photo, 80)), kFlorida);
}

TEST_F(BarcodeImageReading, ReadsColourTransparentAndInterlacedImages) {
  // zint's symbol in navy on a transparent ground: a palette with alpha,
  // laid over white.
  EXPECT_EQ(ReadBarcodeImage(ZintPdf417Png(kVersion01, 2, "1A237E", "FFFFFF00")), kVersion01);
  EXPECT_EQ(ReadBarcodeImage(EncodePng(florida_, PngLayout::Interlaced)), kFlorida);
  EXPECT_EQ(ReadBarcodeImage(EncodeJpeg(florida_, 75, /*colour=*/true)), kFlorida);
}

TEST_F(BarcodeImageReading, ReadsOnManyThreadsAtOnce) {
  const std::vector<std::pair<std::string, const std::string*> > images = {
      {zintPngs_[&kFlorida], &kFlorida},
      {zintPngs_[&kOntario], &kOntario},
      {EncodePng(testing::Rotated(florida_, -6, florida_.width / 10)), &kFlorida},
      {zintPngs_[&kVersion01], &kVersion01},
  };
  std::vector<std::string> read(images.size());
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < images.size(); ++i) {
    threads.emplace_back([&, i] { read[i] = ReadBarcodeImage(images[i].first); });
  }
  for (std::thread& t : threads) t.join();
  for (std::size_t i = 0; i < images.size(); ++i) EXPECT_EQ(read[i], *images[i].second) << "image " << i;
}

TEST_F(BarcodeImageReading, ReadsAFileByName) {
  ScratchDir dir;
  dir.Write("card.png", zintPngs_[&kOntario]);
  EXPECT_EQ(ReadBarcodeImageFile((dir.Path() / "card.png").string()), kOntario);
}

TEST(BarcodeImageTest, RefusesFilesItCannotRead) {
  ScratchDir dir;
  const std::string missing = (dir.Path() / "card.png").string();
  EXPECT_EQ(Refusal([&] { ReadBarcodeImageFile(missing); }),
            std::make_pair(ErrorCode::FileError, missing + ": File not found"));
  const std::string noFolder = (dir.Path() / "photos" / "card.png").string();
  EXPECT_EQ(Refusal([&] { ReadBarcodeImageFile(noFolder); }),
            std::make_pair(ErrorCode::FileError, noFolder + ": Path not found"));
  EXPECT_EQ(Refusal([&] { ReadBarcodeImageFile(dir.Path().string()); }),
            std::make_pair(ErrorCode::FileError, dir.Path().string() + ": Permission denied"));

  // A file over the limit is refused from its size, unread.
  const std::string big = (dir.Path() / "big.jpg").string();
  {
    std::ofstream out(big, std::ios::binary);
    out << "\xFF\xD8\xFF";
  }
  std::filesystem::resize_file(big, static_cast<std::uintmax_t>(kMaxImageFileBytes) + 1);
  EXPECT_EQ(
      Refusal([&] { ReadBarcodeImageFile(big); }),
      std::make_pair(ErrorCode::FileError, big + ": the file has 67108865 bytes; at most 67108864 are read"));
}

TEST(BarcodeImageTest, RefusesBytesThatAreNoImage) {
  for (const std::string& bytes : {std::string(), std::string("@\n\x1e\rANSI 636010090102DL"),
                                   std::string("GIF89a\x01\x00\x01\x00", 10), std::string("\x89PNG", 4)}) {
    EXPECT_EQ(Refusal([&] { ReadBarcodeImage(bytes); }),
              std::make_pair(ErrorCode::BadImage, std::string("not a PNG or JPEG image")));
  }
}

TEST(BarcodeImageTest, RefusesDamagedImages) {
  const GrayImage picture = Picture(160, 100);
  const std::string png = EncodePng(picture), jpeg = EncodeJpeg(picture, 80);
  // The decoders themselves read both whole.
  EXPECT_EQ(DecodeGrayImage(png).pixels, picture.pixels);
  EXPECT_EQ(DecodeGrayImage(jpeg).width, 160);

  const struct {
    const char* name;
    std::string bytes;
    std::string message;
  } cases[] = {
      {"PNG cut in its header", png.substr(0, 20), "the PNG image is damaged: the file ends early"},
      {"PNG cut in its pixels", png.substr(0, png.size() / 2),
       "the PNG image is damaged: the file ends early"},
      {"PNG with a bad header checksum", png.substr(0, 29) + "\x00\x00\x00\x00" + png.substr(33),
       "the PNG image is damaged: IHDR: CRC error"},
      {"JPEG cut in its header", jpeg.substr(0, 40),
       "the JPEG image is damaged: Premature end of input file"},
      {"JPEG cut in its pixels", jpeg.substr(0, jpeg.size() / 2),
       "the JPEG image is damaged: Premature end of input file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Refusal([&] { ReadBarcodeImage(c.bytes); }), std::make_pair(ErrorCode::BadImage, c.message));
  }

  // Bytes overwritten anywhere: read or refused, never a crash.
  for (const std::string* image : {&png, &jpeg}) {
    for (std::size_t at = 2; at < image->size(); at += image->size() / 23 + 1) {
      std::string damaged = *image;
      for (std::size_t i = at; i < std::min(at + 8, damaged.size()); ++i)
        damaged[i] = static_cast<char>(0x5A ^ i);
      const auto [code, message] = Refusal([&] { ReadBarcodeImage(damaged); });
      EXPECT_TRUE(code == ErrorCode::BadImage || code == ErrorCode::NoBarcode)
          << "at " << at << ": " << message;
    }
  }
}

// Runs `body` in a child process whose data may grow by `headroom` bytes
// only; the child's exit status, or -1 when the limit cannot be set.
int InChildWithHeadroom(long headroom, const std::function<int()>& body) {
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    long dataKb = -1;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
      if (line.rfind("VmData:", 0) == 0) dataKb = std::stol(line.substr(7));
    }
    rlimit limit{};
    ::getrlimit(RLIMIT_DATA, &limit);
    limit.rlim_cur = static_cast<rlim_t>(dataKb) * 1024 + headroom;
    if (dataKb < 0 || ::setrlimit(RLIMIT_DATA, &limit) != 0) ::_exit(100);
    ::_exit(body());
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) != 100 ? WEXITSTATUS(status) : -1;
}

TEST(BarcodeImageTest, RefusesAnImageTooLargeFromItsHeader) {
  const std::string png = testing::PngClaiming(EncodePng(Picture(16, 16)), 8000, 7000);
  EXPECT_EQ(Refusal([&] { ReadBarcodeImage(png); }),
            std::make_pair(ErrorCode::ImageTooLarge,
                           std::string("the image has 56000000 pixels; at most 40000000 are read")));
  // One row over the limit, as a JPEG.
  const std::string jpeg = testing::JpegClaiming(EncodeJpeg(Picture(16, 16), 50), 40'000, 1'001);
  EXPECT_EQ(Refusal([&] { ReadBarcodeImage(jpeg); }),
            std::make_pair(ErrorCode::ImageTooLarge,
                           std::string("the image has 40040000 pixels; at most 40000000 are read")));
  // The largest sizes the formats can state.
  EXPECT_EQ(Refusal([&] { ReadBarcodeImage(testing::JpegClaiming(jpeg, 65'500, 65'500)); }).first,
            ErrorCode::ImageTooLarge);
  EXPECT_EQ(Refusal([&] { ReadBarcodeImage(testing::PngClaiming(png, 0x7FFFFFFF, 0x7FFFFFFF)); }).first,
            ErrorCode::BadImage);
  // A size of nothing.
  EXPECT_EQ(Refusal([&] { ReadBarcodeImage(testing::JpegClaiming(jpeg, 0, 16)); }).first,
            ErrorCode::BadImage);
}

TEST(BarcodeImageTest, RefusesAnImageTooLargeBeforeMakingItsPixels) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a sanitizer's allocator cannot be given a data size limit";
#endif
  // With 16 MB to grow by, the refusal is the same, where a buffer of 56 MB
  // fails to be made.
  const std::string png = testing::PngClaiming(EncodePng(Picture(16, 16)), 8000, 7000);
  constexpr long kHeadroom = 16L << 20;
  const int control = InChildWithHeadroom(kHeadroom, [] {
    try {
      std::vector<std::uint8_t> buffer(56'000'000);
      return buffer[0] == 0 ? 1 : 2;
    } catch (const std::bad_alloc&) {
      return 0;
    }
  });
  if (control != 0)
    GTEST_SKIP() << "this process's data size cannot be limited here (valgrind or a sanitizer?)";
  EXPECT_EQ(InChildWithHeadroom(kHeadroom,
                                [&] {
                                  try {
                                    ReadBarcodeImage(png);
                                  } catch (const Error& e) {
                                    return e.Code() == ErrorCode::ImageTooLarge ? 0 : 1;
                                  } catch (const std::bad_alloc&) {
                                    return 2;
                                  }
                                  return 3;
                                }),
            0);
}

TEST(BarcodeImageTest, FindsNoBarcodeWhereThereIsNone) {
  GrayImage dot;
  dot.width = dot.height = 1;
  dot.pixels = {0};
  const std::string message = "no PDF417 barcode was found in the image";
  for (const std::string& bytes : {EncodePng(dot), EncodeJpeg(dot, 90), EncodePng(Picture(240, 150)),
                                   EncodeJpeg(testing::Noisy(Picture(240, 150), 30, 7), 60)}) {
    EXPECT_EQ(Refusal([&] { ReadBarcodeImage(bytes); }), std::make_pair(ErrorCode::NoBarcode, message));
  }
}

#endif

}  // namespace
}  // namespace zarn
