#include "cli/ScanInput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zarn/zarn.h>

#include <cerrno>
#include <new>

#include "base/FdStream.h"

namespace zarn {

namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

}  // namespace

std::string_view OtherImageFormat(std::string_view bytes) {
  if (bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a")) return "GIF";
  if (bytes.starts_with("BM") && bytes.size() >= 26) return "BMP";
  if (bytes.starts_with(std::string_view("II*\0", 4)) || bytes.starts_with(std::string_view("MM\0*", 4)))
    return "TIFF";
  if (bytes.size() >= 12 && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WEBP") return "WebP";
  return {};
}

ScanInputKind KindOfScanInput(std::string_view bytes) {
  if (bytes.starts_with(kPngSignature)) return ScanInputKind::Png;
  if (bytes.starts_with("\xFF\xD8\xFF")) return ScanInputKind::Jpeg;
  // A payload begins with '@' (or, typed by a scanner, with blanks or line
  // ends before it): text, never one of these signatures.
  if (!OtherImageFormat(bytes).empty()) return ScanInputKind::OtherImage;
  return ScanInputKind::Payload;
}

int ReadScanFile(const std::string& path, std::string& out, std::size_t maxBytes) {
  out.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return errno;
  struct FdCloser {
    int fd;
    ~FdCloser() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) return errno;
  if (S_ISDIR(st.st_mode)) return EISDIR;
  if (S_ISREG(st.st_mode)) {
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes) return EFBIG;
    out.reserve(static_cast<std::size_t>(st.st_size));
  }
  // One byte more than the most is asked for, to tell a file of exactly
  // maxBytes from a longer one (a pipe has no size to look at).
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return 0;
    if (out.size() + static_cast<std::size_t>(n) > maxBytes) {
      out.clear();
      return EFBIG;
    }
    out.append(buffer, static_cast<std::size_t>(n));
  }
}

int ReadScanStream(std::istream& in, std::string& out, std::size_t maxBytes) {
  out.clear();
  char buffer[1 << 16];
  for (;;) {
    in.read(buffer, sizeof buffer);
    const auto got = static_cast<std::size_t>(in.gcount());
    if (out.size() + got > maxBytes) {
      out.clear();
      return EFBIG;
    }
    out.append(buffer, got);
    // A short read is the end of the input, or a read that failed after the
    // bytes it got.
    if (!in) return StreamReadError(in);
  }
}

std::string ScanPayloadText(std::string_view bytes, std::string& payload) {
  payload.clear();
  const ScanInputKind kind = KindOfScanInput(bytes);
  if (kind == ScanInputKind::OtherImage)
    return "a " + std::string(OtherImageFormat(bytes)) + " image: scan reads PNG and JPEG images";
  if (kind == ScanInputKind::Payload) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    if (bytes.starts_with(kMark)) bytes.remove_prefix(kMark.size());
    if (bytes.empty()) return "no payload: the input is empty";
    payload.assign(bytes);
    return {};
  }
  if (!HasImageSupport()) return "this copy of zarn was built without image support";
  try {
    payload = ReadBarcodeImage(bytes);
  } catch (const Error& error) {
    return error.what();
  } catch (const std::bad_alloc&) {
    return "the image is too large to read here (out of memory)";
  }
  return {};
}

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string UnescapedPayloadLine(std::string_view line) {
  std::string text;
  text.reserve(line.size());
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c != '\\' || i + 1 == line.size()) {
      text += c;
      continue;
    }
    const char next = line[i + 1];
    if (next == 'n' || next == 'r' || next == 't' || next == '\\') {
      text += next == 'n' ? '\n' : next == 'r' ? '\r' : next == 't' ? '\t' : '\\';
      ++i;
    } else if (next == 'x' && i + 3 < line.size() && HexDigit(line[i + 2]) >= 0 &&
               HexDigit(line[i + 3]) >= 0) {
      text += static_cast<char>(HexDigit(line[i + 2]) * 16 + HexDigit(line[i + 3]));
      i += 3;
    } else {
      text += c;
    }
  }
  return text;
}

}  // namespace zarn
