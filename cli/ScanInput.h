// What zarn scan and batch --mode scan read: a file (or standard input)
// that holds either the text of a licence barcode (its payload) or a PNG or
// JPEG picture of the barcode, told apart by the first bytes; and the lines
// of a batch list, where a payload is written on one line with its
// separators escaped.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

namespace zarn {

// The most bytes of one input that scan reads: far more than a payload
// (a few kilobytes) or a photo of a card takes, and little enough to hold.
inline constexpr std::size_t kMaxScanInputBytes = std::size_t{64} << 20;

enum class ScanInputKind {
  Payload,     // text: the payload itself
  Png,         // a PNG image
  Jpeg,        // a JPEG image
  OtherImage,  // a picture in a format that is not read (GIF, BMP, TIFF, WebP)
};

// What the first bytes of an input say it is.
ScanInputKind KindOfScanInput(std::string_view bytes);

// The name of a picture format that is not read, for the message ("GIF");
// empty for anything else.
std::string_view OtherImageFormat(std::string_view bytes);

// Reads the whole file into `out`. Gives 0, or the errno value: EISDIR for a
// directory, EFBIG when the file holds more than maxBytes (nothing more is
// read then). Pipes and devices are read too, up to their end.
int ReadScanFile(const std::string& path, std::string& out, std::size_t maxBytes = kMaxScanInputBytes);

// The same for a stream (standard input): 0, EFBIG, or the errno value of
// a failed read (EIO when the stream does not tell one).
int ReadScanStream(std::istream& in, std::string& out, std::size_t maxBytes = kMaxScanInputBytes);

// The payload text of an input's bytes: the text itself (after a UTF-8 byte
// order mark, when it begins with one), or what the barcode of a PNG or
// JPEG image holds, into `payload`. Gives the empty string, or why there is
// no payload, in one line ("no barcode found in the image", "a GIF image:
// scan reads PNG and JPEG images", "this copy of zarn was built without
// image support").
std::string ScanPayloadText(std::string_view bytes, std::string& payload);

// A payload written on one line of a batch list, with its escapes read:
// \n (line feed), \r (carriage return), \t (tab), \xHH (the byte of two
// hexadecimal digits: \x1e is the record separator) and \\ (a backslash).
// A backslash before anything else stands for itself, so that a payload
// holding one as it is still reads.
std::string UnescapedPayloadLine(std::string_view line);

}  // namespace zarn
