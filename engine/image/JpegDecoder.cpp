#include "engine/image/JpegDecoder.h"

// jpeglib.h needs the definitions of stdio.h before it.
#include <cstdio>
// clang-format off: after stdio.h
#include <jerror.h>
#include <jpeglib.h>
// clang-format on

#include <zarn/zarn.h>

#include <csetjmp>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace zarn {
namespace {

// libjpeg's state, its error manager and the source over the bytes. Plain
// data only: an error leaves the library's frames through longjmp.
struct JpegState {
  jpeg_decompress_struct info;
  jpeg_error_mgr errors;
  jpeg_source_mgr source;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

JpegState* StateOf(j_common_ptr info) {
  // The error manager is the state's own, so the state is found from it.
  return reinterpret_cast<JpegState*>(reinterpret_cast<char*>(info->err) - offsetof(JpegState, errors));
}

// Keeps libjpeg's message and jumps back to the setjmp of the step that
// called libjpeg; nothing is printed.
[[noreturn]] void OnJpegError(j_common_ptr info) {
  JpegState* state = StateOf(info);
  (*info->err->format_message)(info, state->message);
  std::longjmp(state->jump, 1);
}

// Warnings (corrupt data that libjpeg reads past) are not shown.
void OnJpegMessage(j_common_ptr, int) {}

void OnSourceStart(j_decompress_ptr) {}
void OnSourceEnd(j_decompress_ptr) {}

// The source holds every byte from the start: a request for more means the
// file ends before the image does.
boolean OnSourceEmpty(j_decompress_ptr info) {
  ERREXIT(info, JERR_INPUT_EOF);
  return FALSE;
}

void OnSourceSkip(j_decompress_ptr info, long count) {
  if (count <= 0) return;
  jpeg_source_mgr* source = info->src;
  if (static_cast<unsigned long>(count) > source->bytes_in_buffer) ERREXIT(info, JERR_INPUT_EOF);
  source->next_input_byte += count;
  source->bytes_in_buffer -= static_cast<std::size_t>(count);
}

// The two steps below call libjpeg under a setjmp of their own and hold no
// object with a destructor, so that a longjmp out of libjpeg skips none.

bool ReadJpegHeader(JpegState* state, const unsigned char* data, std::size_t size) {
  if (setjmp(state->jump)) return false;
  jpeg_create_decompress(&state->info);
  state->source.next_input_byte = data;
  state->source.bytes_in_buffer = size;
  state->source.init_source = OnSourceStart;
  state->source.fill_input_buffer = OnSourceEmpty;
  state->source.skip_input_data = OnSourceSkip;
  state->source.resync_to_restart = jpeg_resync_to_restart;
  state->source.term_source = OnSourceEnd;
  state->info.src = &state->source;
  jpeg_read_header(&state->info, TRUE);
  return true;
}

// Grey from a CMYK pixel; a file with an Adobe marker stores the inks
// inverted (255 is no ink), as the programs that write CMYK do.
std::uint8_t CmykToGrey(unsigned c, unsigned m, unsigned y, unsigned k, bool inverted) {
  if (!inverted) c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
  const unsigned r = c * k / 255, g = m * k / 255, b = y * k / 255;
  return static_cast<std::uint8_t>((306 * r + 601 * g + 117 * b + 512) >> 10);
}

// The pixels as 8-bit grey into `pixels` (width * height bytes); `row`
// holds four bytes a pixel for an image in CMYK.
bool ReadJpegPixels(JpegState* state, unsigned char* pixels, unsigned char* row) {
  if (setjmp(state->jump)) return false;
  jpeg_decompress_struct& info = state->info;
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = cmyk ? JCS_CMYK : JCS_GRAYSCALE;
  jpeg_start_decompress(&info);
  const JDIMENSION width = info.output_width;
  if (info.output_components != (cmyk ? 4 : 1) || width != info.image_width ||
      info.output_height != info.image_height) {
    ERREXIT(&info, JERR_CONVERSION_NOTIMPL);
  }
  while (info.output_scanline < info.output_height) {
    unsigned char* out = pixels + static_cast<std::size_t>(info.output_scanline) * width;
    JSAMPROW target = cmyk ? row : out;
    if (jpeg_read_scanlines(&info, &target, 1) != 1) ERREXIT(&info, JERR_INPUT_EOF);
    if (cmyk) {
      for (JDIMENSION x = 0; x < width; ++x) {
        const unsigned char* p = row + 4 * x;
        out[x] = CmykToGrey(p[0], p[1], p[2], p[3], info.saw_Adobe_marker);
      }
    }
  }
  return true;
}

class JpegReader {
 public:
  JpegReader() : state_(std::make_unique<JpegState>()) {
    // The error manager first: jpeg_create_decompress reports through it.
    state_->info.err = jpeg_std_error(&state_->errors);
    state_->errors.error_exit = OnJpegError;
    state_->errors.emit_message = OnJpegMessage;
  }
  // Safe on a state that jpeg_create_decompress never set up: its memory
  // manager is then null.
  ~JpegReader() { jpeg_destroy_decompress(&state_->info); }
  JpegReader(const JpegReader&) = delete;
  JpegReader& operator=(const JpegReader&) = delete;

  JpegState* State() const { return state_.get(); }

 private:
  std::unique_ptr<JpegState> state_;
};

[[noreturn]] void Damaged(const JpegState& state) {
  throw Error(ErrorCode::BadImage, std::string("the JPEG image is damaged: ") + state.message);
}

}  // namespace

bool LooksLikeJpeg(std::string_view bytes) {
  return bytes.substr(0, 3) == std::string_view("\xFF\xD8\xFF", 3);
}

GrayImage DecodeJpeg(std::string_view bytes) {
  JpegReader reader;
  JpegState* state = reader.State();
  if (!ReadJpegHeader(state, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()))
    Damaged(*state);
  CheckImageSize(state->info.image_width, state->info.image_height, "JPEG");

  GrayImage image;
  image.width = static_cast<int>(state->info.image_width);
  image.height = static_cast<int>(state->info.image_height);
  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  std::vector<unsigned char> row;
  if (state->info.jpeg_color_space == JCS_CMYK || state->info.jpeg_color_space == JCS_YCCK) {
    row.resize(static_cast<std::size_t>(image.width) * 4);
  }
  if (!ReadJpegPixels(state, image.pixels.data(), row.data())) Damaged(*state);
  return image;
}

}  // namespace zarn
