// The terminal input parser fed any bytes at any times. Every event it gives
// must be a key, mouse or paste event (a paste within its size limit, its
// keys all keys), and once the Esc and paste timeouts have passed without
// input nothing may be left waiting.
//
// Input: one options byte (bit 0: UTF-8 input; the rest: the Esc timeout in
// milliseconds; the paste timeout is three times it), then chunks of one length byte, one byte of
// milliseconds since the last chunk and that many bytes of terminal input. A length byte of 0 is a pause: the
// parser is only told the time.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "winsys/platform/KeyParser.h"

namespace {

void Drain(winsys::KeyParser& parser) {
  winsys::Event event;
  while (parser.Next(event)) {
    if (event.type == winsys::EventType::Paste) {
      if (event.text.size() > winsys::KeyParser::kMaxPaste) __builtin_trap();
      if (event.keys.size() > event.text.size()) __builtin_trap();
      continue;
    }
    if (event.type != winsys::EventType::Key && event.type != winsys::EventType::Mouse) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  winsys::KeyParserOptions options;
  options.utf8 = (data[0] & 1) != 0;
  options.escTimeoutMs = 1 + (data[0] >> 1);
  options.pasteTimeoutMs = 3 * options.escTimeoutMs;
  winsys::KeyParser parser(options);

  int64_t now = 1000;
  std::size_t pos = 1;
  while (pos + 2 <= size) {
    const std::size_t length = data[pos];
    now += data[pos + 1];
    pos += 2;
    const int waitMs = parser.TimeoutMs(now);
    if (waitMs < -1 || waitMs > options.pasteTimeoutMs) __builtin_trap();
    if (length == 0) {
      parser.Tick(now);
    } else {
      const std::size_t take = length < size - pos ? length : size - pos;
      parser.Feed(std::string_view(reinterpret_cast<const char*>(data) + pos, take), now);
      pos += take;
    }
    Drain(parser);
  }
  now += options.pasteTimeoutMs;
  parser.Tick(now);
  Drain(parser);
  if (parser.TimeoutMs(now) != -1 || parser.HasEvent()) __builtin_trap();
  return 0;
}
