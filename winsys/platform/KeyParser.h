// Turns the bytes a terminal sends into key and mouse events. The parser is
// pure: it is fed bytes together with the time they arrived, and the time
// decides between a lone Esc and the start of an escape sequence, and between
// one click and a double click. Nothing here touches a terminal.
//
// Key events follow the codes of Backend.h. The shift, ctrl and alt flags
// tell what the code itself does not: a Ctrl+letter key is its code 1-26
// and an upper-case letter its code, without flags; ctrl is set where the
// code alone would be taken for another key (Ctrl+H 8, Ctrl+I 9 and Ctrl+M 13
// against Backspace, Tab and Enter, when the terminal tells them apart) and
// with keys that have no character (Ctrl+Right). alt marks Alt+key.
// Mouse wheel events carry button 4 (up) or 5 (down).
//
// A bracketed paste (the terminal's "ESC [200~", the text, "ESC [201~") is
// one Paste event: its text in code page 437 with the control characters as
// they came, and the keys that the same bytes give when typed. A paste that
// never ends is taken as ended after pasteTimeoutMs without a byte; a text
// longer than kMaxPaste bytes is cut there.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "winsys/platform/Backend.h"

namespace winsys {

struct KeyParserOptions {
  // How long a lone Esc waits for the rest of a sequence.
  int escTimeoutMs = 25;
  // Two presses of the left button on one cell within this time make a double click.
  int doubleClickMs = 400;
  // Bytes from 128 up are UTF-8 (else ISO 8859-1, one byte a character).
  bool utf8 = true;
  // How long a bracketed paste waits for its next byte before it is taken as ended.
  int pasteTimeoutMs = 1000;
};

class KeyParser {
 public:
  explicit KeyParser(const KeyParserOptions& options = KeyParserOptions{});

  // The longest pasted text kept, in bytes.
  static constexpr std::size_t kMaxPaste = 65536;

  // Feeds bytes that arrived at nowMs (a monotonic clock in milliseconds).
  void Feed(std::string_view bytes, int64_t nowMs);
  // Tells the parser the time when no byte came: a sequence left unfinished
  // for the Esc timeout is completed (a lone Esc becomes the Esc key) or dropped.
  void Tick(int64_t nowMs);
  // Milliseconds from nowMs until Tick has something to complete, or -1 when
  // nothing waits.
  int TimeoutMs(int64_t nowMs) const;

  // Takes the next complete event; false when there is none.
  bool Next(Event& event);
  bool HasEvent() const { return !events_.empty(); }

 private:
  enum class State { Ground, Esc, Csi, Ss3, LinuxFKey, X10Mouse, Utf8, Discard, Paste };

  void Byte(uint8_t b, int64_t nowMs);
  void Ground(uint8_t b);
  void Expire();
  void Reset();
  void DispatchCsi(uint8_t final, int64_t nowMs);
  void DispatchSs3(uint8_t final);
  void CharacterKey(long code, int mods);
  void Mouse(int bits, int x, int y, bool release, int64_t nowMs);
  void Key(int code, bool shift = false, bool ctrl = false, bool alt = false);
  void PasteByte(uint8_t b);
  void EndPaste();
  // How long the state waits for its next byte.
  int StateTimeoutMs() const;

  KeyParserOptions options_;
  std::deque<Event> events_;
  State state_ = State::Ground;
  std::string seq_;   // parameter and intermediate bytes of the sequence being read
  bool alt_ = false;  // an Esc came before the key being read
  char32_t utf8Char_ = 0;
  int utf8Need_ = 0;
  char32_t utf8Min_ = 0;
  int64_t lastByteMs_ = 0;
  // Bracketed paste: the bytes read so far, the last bytes (to see the end
  // marker after the text was cut), and whether it was cut. A parser that
  // reads the bytes of a paste again takes no paste markers.
  std::string paste_;
  std::string pasteTail_;
  bool pasteCut_ = false;
  bool pasteStarts_ = false;
  bool readsPaste_ = false;
  // Double-click detection.
  bool havePress_ = false;
  int pressRow_ = 0;
  int pressCol_ = 0;
  int64_t pressMs_ = 0;
  int lastButton_ = 1;
};

}  // namespace winsys
