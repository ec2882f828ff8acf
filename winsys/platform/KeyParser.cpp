#include "winsys/platform/KeyParser.h"

#include <algorithm>
#include <vector>

#include "winsys/platform/Cp437.h"

namespace winsys {
namespace {

// Longest parameter string kept; longer sequences are garbage and dropped.
constexpr std::size_t kMaxSequence = 32;
// Parameter values are capped so that no digit string can overflow.
constexpr long kMaxParam = 1000000;

constexpr uint8_t kEsc = 0x1B;

// The end of a bracketed paste.
constexpr std::string_view kPasteEnd = "\x1b[201~";

bool IsFinal(uint8_t b) { return b >= 0x40 && b <= 0x7E; }
bool IsParamOrIntermediate(uint8_t b) { return b >= 0x20 && b <= 0x3F; }

// The numbers of a parameter string "1;5" (sub-parameters after ':' are
// ignored; a missing number is 0).
std::vector<long> Params(std::string_view s) {
  std::vector<long> out(1, 0);
  bool sub = false;
  for (char c : s) {
    if (c == ';') {
      out.push_back(0);
      sub = false;
    } else if (c == ':') {
      sub = true;
    } else if (c >= '0' && c <= '9' && !sub) {
      out.back() = std::min(kMaxParam, out.back() * 10 + (c - '0'));
    }
  }
  return out;
}

long ParamAt(const std::vector<long>& p, std::size_t i, long fallback) {
  return i < p.size() && p[i] != 0 ? p[i] : fallback;
}

// Modifier bits of an xterm modifier parameter (1 + bits).
struct Mods {
  bool shift, alt, ctrl;
};
Mods DecodeMods(long param) {
  const long bits = param > 1 ? param - 1 : 0;
  return {(bits & 1) != 0, (bits & (2 | 8)) != 0, (bits & 4) != 0};
}

// The key of "CSI n ~", 0 when n means nothing here.
int TildeKey(long n) {
  switch (n) {
    case 1:
    case 7:
      return keys::Home;
    case 2:
      return keys::Insert;
    case 3:
      return keys::Delete;
    case 4:
    case 8:
      return keys::End;
    case 5:
      return keys::PageUp;
    case 6:
      return keys::PageDown;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      return keys::F1 + static_cast<int>(n - 11);
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      return keys::F1 + 5 + static_cast<int>(n - 17);
    case 23:
    case 24:
      return keys::F1 + 10 + static_cast<int>(n - 23);
    default:
      return 0;
  }
}

// The key of a final letter shared by CSI and SS3 forms, 0 when none.
int LetterKey(uint8_t final) {
  switch (final) {
    case 'A':
      return keys::Up;
    case 'B':
      return keys::Down;
    case 'C':
      return keys::Right;
    case 'D':
      return keys::Left;
    case 'H':
      return keys::Home;
    case 'F':
      return keys::End;
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      return keys::F1 + (final - 'P');
    default:
      return 0;
  }
}

}  // namespace

KeyParser::KeyParser(const KeyParserOptions& options) : options_(options) {}

int KeyParser::StateTimeoutMs() const {
  return state_ == State::Paste ? options_.pasteTimeoutMs : options_.escTimeoutMs;
}

void KeyParser::Feed(std::string_view bytes, int64_t nowMs) {
  if (bytes.empty()) return;
  if (state_ != State::Ground && nowMs - lastByteMs_ >= StateTimeoutMs()) Expire();
  for (char c : bytes) Byte(static_cast<uint8_t>(c), nowMs);
  lastByteMs_ = nowMs;
}

void KeyParser::Tick(int64_t nowMs) {
  if (state_ != State::Ground && nowMs - lastByteMs_ >= StateTimeoutMs()) Expire();
}

int KeyParser::TimeoutMs(int64_t nowMs) const {
  if (state_ == State::Ground) return -1;
  const int wait = StateTimeoutMs();
  const int64_t left = lastByteMs_ + wait - nowMs;
  return static_cast<int>(std::clamp<int64_t>(left, 0, wait));
}

bool KeyParser::Next(Event& event) {
  if (events_.empty()) return false;
  event = events_.front();
  events_.pop_front();
  return true;
}

void KeyParser::Reset() {
  state_ = State::Ground;
  seq_.clear();
  alt_ = false;
  utf8Need_ = 0;
}

// A sequence that stayed unfinished: what a person could have typed becomes
// keys, the rest is dropped.
void KeyParser::Expire() {
  if (state_ == State::Paste) return EndPaste();
  const State state = state_;
  const bool bare = seq_.empty();
  Reset();
  if (state == State::Esc) {
    Key(keys::Esc);
  } else if (state == State::Csi && bare) {
    Key('[', false, false, true);
  } else if (state == State::Ss3 && bare) {
    Key('O', false, false, true);
  }
}

void KeyParser::Key(int code, bool shift, bool ctrl, bool alt) {
  Event e;
  e.type = EventType::Key;
  e.key = KeyEvent{code, shift, ctrl, alt};
  events_.push_back(e);
}

void KeyParser::Byte(uint8_t b, int64_t nowMs) {
  switch (state_) {
    case State::Ground:
      Ground(b);
      return;

    case State::Esc:
      if (b == '[') {
        state_ = State::Csi;
        seq_.clear();
      } else if (b == 'O') {
        state_ = State::Ss3;
        seq_.clear();
      } else if (b == kEsc) {
        // A second Esc cannot continue the first: the first stands alone.
        Key(keys::Esc);
      } else {
        // Esc before a key is how terminals send Alt+key.
        state_ = State::Ground;
        alt_ = true;
        Ground(b);
      }
      return;

    case State::Csi:
      if (seq_.empty() && b == '[') {
        state_ = State::LinuxFKey;
      } else if (seq_.empty() && b == 'M') {
        state_ = State::X10Mouse;
      } else if (IsParamOrIntermediate(b)) {
        seq_ += static_cast<char>(b);
        if (seq_.size() > kMaxSequence) state_ = State::Discard;
      } else if (IsFinal(b)) {
        DispatchCsi(b, nowMs);
        Reset();
        if (pasteStarts_) {
          pasteStarts_ = false;
          state_ = State::Paste;
          paste_.clear();
          pasteTail_.clear();
          pasteCut_ = false;
        }
      } else {
        // Not part of any sequence: drop what was read and start again.
        Reset();
        Ground(b);
      }
      return;

    case State::Ss3:
      if (b >= '0' && b <= '9') {
        seq_ += static_cast<char>(b);
        if (seq_.size() > kMaxSequence) state_ = State::Discard;
      } else if (b == ';') {
        seq_ += ';';
      } else if (IsFinal(b)) {
        DispatchSs3(b);
        Reset();
      } else {
        Reset();
        Ground(b);
      }
      return;

    case State::LinuxFKey:
      // The linux console sends F1 to F5 as "CSI [ A" to "CSI [ E".
      if (b >= 'A' && b <= 'E') {
        Reset();
        Key(keys::F1 + (b - 'A'));
      } else {
        Reset();
        if (!IsFinal(b)) Ground(b);
      }
      return;

    case State::X10Mouse:
      // "CSI M" and three bytes: button + 32, column + 33, row + 33.
      seq_ += static_cast<char>(b);
      if (seq_.size() == 3) {
        const int bits = static_cast<uint8_t>(seq_[0]) - 32;
        const int x = static_cast<uint8_t>(seq_[1]) - 32;
        const int y = static_cast<uint8_t>(seq_[2]) - 32;
        Reset();
        if (bits >= 0) Mouse(bits, x, y, (bits & 3) == 3 && (bits & 64) == 0, nowMs);
      }
      return;

    case State::Utf8:
      if ((b & 0xC0) != 0x80) {
        Reset();
        Ground(b);
        return;
      }
      utf8Char_ = (utf8Char_ << 6) | (b & 0x3F);
      if (--utf8Need_ > 0) return;
      {
        const char32_t ch = utf8Char_;
        const bool alt = alt_;
        const bool valid = ch >= utf8Min_ && ch <= 0x10FFFF && !(ch >= 0xD800 && ch <= 0xDFFF);
        Reset();
        if (!valid) return;
        // Only characters above ASCII: a glyph of codes 1-31 typed as Unicode
        // must not turn into a control key.
        const auto code = UnicodeToCp437(ch);
        if (code && *code >= 128) Key(*code, false, false, alt);
      }
      return;

    case State::Discard:
      if (IsFinal(b)) {
        Reset();
      } else if (!IsParamOrIntermediate(b)) {
        Reset();
        Ground(b);
      }
      return;

    case State::Paste:
      PasteByte(b);
      return;
  }
}

void KeyParser::PasteByte(uint8_t b) {
  pasteTail_ += static_cast<char>(b);
  if (pasteTail_.size() > kPasteEnd.size()) pasteTail_.erase(0, 1);
  // Room for the text and its end marker; what comes past that is dropped.
  if (paste_.size() < kMaxPaste + kPasteEnd.size()) {
    paste_ += static_cast<char>(b);
  } else {
    pasteCut_ = true;
  }
  if (pasteTail_ != kPasteEnd) return;
  if (!pasteCut_) paste_.resize(paste_.size() - kPasteEnd.size());
  EndPaste();
}

void KeyParser::EndPaste() {
  std::string bytes = std::move(paste_);
  if (bytes.size() > kMaxPaste) bytes.resize(kMaxPaste);
  paste_.clear();
  pasteTail_.clear();
  pasteCut_ = false;
  Reset();

  Event e;
  e.type = EventType::Paste;
  if (options_.utf8) {
    e.text = Utf8ToCp437(bytes).text;
  } else {
    for (unsigned char c : bytes) {
      const auto code = UnicodeToCp437(c);
      e.text += code ? static_cast<char>(*code) : '?';
    }
  }
  // The keys of the same bytes, read by a parser of their own that takes no
  // paste markers, all at once and then left to time out.
  KeyParser typed(options_);
  typed.readsPaste_ = true;
  typed.Feed(bytes, 0);
  typed.Tick(options_.escTimeoutMs);
  Event k;
  while (typed.Next(k)) {
    if (k.type == EventType::Key) e.keys.push_back(k.key);
  }
  events_.push_back(std::move(e));
}

void KeyParser::Ground(uint8_t b) {
  const bool alt = alt_;
  alt_ = false;
  if (b == kEsc) {
    state_ = State::Esc;
    return;
  }
  if (b == '\r') return Key(keys::Enter, false, false, alt);
  if (b == '\n') {
    Key(keys::Enter, false, false, alt);
    events_.back().key.lineFeed = true;
    return;
  }
  if (b == '\t') return Key(keys::Tab, false, false, alt);
  if (b == 0x7F || b == 0x08) return Key(keys::Backspace, false, false, alt);
  if (b >= 1 && b <= 26) return Key(b, false, false, alt);
  // Ctrl+\ ] ^ _: the file, group, record and unit separators.
  if (b >= 28 && b <= 31) return Key(b, false, false, alt);
  if (b >= 32 && b < 127) return Key(b, false, false, alt);
  if (b < 32) return;  // NUL gives no key
  if (!options_.utf8) {
    const auto code = UnicodeToCp437(b);
    if (code && *code >= 128) Key(*code, false, false, alt);
    return;
  }
  if (b >= 0xC2 && b <= 0xDF) {
    utf8Need_ = 1, utf8Char_ = b & 0x1F, utf8Min_ = 0x80;
  } else if (b >= 0xE0 && b <= 0xEF) {
    utf8Need_ = 2, utf8Char_ = b & 0x0F, utf8Min_ = 0x800;
  } else if (b >= 0xF0 && b <= 0xF4) {
    utf8Need_ = 3, utf8Char_ = b & 0x07, utf8Min_ = 0x10000;
  } else {
    return;  // not the first byte of a character
  }
  state_ = State::Utf8;
  alt_ = alt;
}

// A character key sent with its Unicode value and modifiers: "CSI code;mod u"
// and xterm's modifyOtherKeys form "CSI 27;mod;code ~".
void KeyParser::CharacterKey(long code, int modParam) {
  const Mods m = DecodeMods(modParam);
  switch (code) {
    case 13:
      return Key(keys::Enter, false, false, m.alt);  // Ctrl+Enter is Enter; only Ctrl+M sets ctrl
    case 9:
      return m.shift ? Key(keys::BackTab, false, false, m.alt) : Key(keys::Tab, false, false, m.alt);
    case 27:
      return Key(keys::Esc, false, false, m.alt);
    case 8:
    case 127:
      return Key(keys::Backspace, false, false, m.alt);
    default:
      break;
  }
  if (code <= 0 || code > 0x10FFFF) return;
  if (m.ctrl) {
    int letter = 0;
    if (code >= 'a' && code <= 'z') letter = static_cast<int>(code - 'a' + 'A');
    if (code >= 'A' && code <= 'Z') letter = static_cast<int>(code);
    if (letter != 0) {
      const int c = keys::Ctrl(static_cast<char>(letter));
      // Ctrl+H, I and M have the codes of Backspace, Tab and Enter; the flag tells them apart.
      const bool ambiguous = c == keys::Backspace || c == keys::Tab || c == keys::Enter;
      return Key(c, false, ambiguous, m.alt);
    }
    if (code == '[') return Key(keys::Esc, false, false, m.alt);
    if (code >= '\\' && code <= '_') return Key(static_cast<int>(code - '@'), false, false, m.alt);
    return;  // Ctrl with a key that has no control code
  }
  if (code < 32 || code == 127) return;
  if (code < 127) {
    int c = static_cast<int>(code);
    if (m.shift && c >= 'a' && c <= 'z') c = c - 'a' + 'A';
    return Key(c, false, false, m.alt);
  }
  const auto cp = UnicodeToCp437(static_cast<char32_t>(code));
  if (cp && *cp >= 128) Key(*cp, false, false, m.alt);
}

void KeyParser::DispatchCsi(uint8_t final, int64_t nowMs) {
  const char lead = seq_.empty() ? '\0' : seq_[0];
  if (lead == '<') {
    // SGR mouse: "CSI < button;column;row M" (press) or "m" (release).
    if (final != 'M' && final != 'm') return;
    const auto p = Params(std::string_view(seq_).substr(1));
    if (p.size() != 3) return;
    Mouse(static_cast<int>(p[0]), static_cast<int>(p[1]), static_cast<int>(p[2]), final == 'm', nowMs);
    return;
  }
  // Answers to queries ("CSI ? ... c") and sequences with intermediates mean no key.
  if (lead == '?' || lead == '>' || lead == '=') return;
  if (std::any_of(seq_.begin(), seq_.end(), [](char c) { return c < 0x30; })) return;

  const auto p = Params(seq_);
  const long first = p[0];
  // A modifier parameter holds 1 + four bits; anything larger is no key (for
  // instance a cursor position report "CSI row;col R").
  if (ParamAt(p, 1, 1) > 16) return;
  switch (final) {
    case '~':
    case '^':
    case '@': {
      if (first == 27) return CharacterKey(ParamAt(p, 2, 0), static_cast<int>(ParamAt(p, 1, 1)));
      if (first == 200 && final == '~' && !readsPaste_ && p.size() == 1) {
        pasteStarts_ = true;
        return;
      }
      const int key = TildeKey(first);
      if (key == 0) return;  // includes the bracketed paste markers 200 and 201
      Mods m = DecodeMods(ParamAt(p, 1, 1));
      if (final != '~') m.ctrl = true;  // rxvt: ^ is Ctrl, @ is Ctrl+Shift
      if (final == '@') m.shift = true;
      return Key(key, m.shift, m.ctrl, m.alt);
    }
    case 'u':
      return CharacterKey(first, static_cast<int>(ParamAt(p, 1, 1)));
    case 'Z': {
      const Mods m = DecodeMods(ParamAt(p, 1, 1));
      return Key(keys::BackTab, false, m.ctrl, m.alt);
    }
    case 'a':
    case 'b':
    case 'c':
    case 'd':
      // rxvt: Shift+arrow.
      return Key(LetterKey(static_cast<uint8_t>(final - 'a' + 'A')), true, false, false);
    default: {
      const int key = LetterKey(final);
      if (key == 0) return;
      const Mods m = DecodeMods(ParamAt(p, 1, 1));
      return Key(key, m.shift, m.ctrl, m.alt);
    }
  }
}

void KeyParser::DispatchSs3(uint8_t final) {
  const auto p = Params(seq_);
  if (std::any_of(p.begin(), p.end(), [](long v) { return v > 16; })) return;
  // Old xterms put the modifier alone: "SS3 5 A"; newer ones "SS3 1;5 A".
  const long modParam = p.size() > 1 ? ParamAt(p, 1, 1) : ParamAt(p, 0, 1);
  const Mods m = DecodeMods(modParam);
  if (const int key = LetterKey(final); key != 0) return Key(key, m.shift, m.ctrl, m.alt);
  if (final >= 'a' && final <= 'd') {
    // rxvt: Ctrl+arrow.
    return Key(LetterKey(static_cast<uint8_t>(final - 'a' + 'A')), false, true, false);
  }
  if (final == 'M') return Key(keys::Enter);  // keypad Enter
  // Keypad in application mode: "SS3 j" to "SS3 y" are * + , - . / 0-9.
  if (final >= 'j' && final <= 'y') return Key("*+,-./0123456789"[final - 'j']);
  if (final == 'X') return Key('=');
}

void KeyParser::Mouse(int bits, int x, int y, bool release, int64_t nowMs) {
  if (x < 1 || y < 1 || bits < 0) return;
  if (bits & 32) return;    // motion
  if (bits >= 128) return;  // extra buttons
  Event e;
  e.type = EventType::Mouse;
  e.mouse.row = y - 1;
  e.mouse.col = x - 1;
  const int low = bits & 3;
  if (bits & 64) {
    if (release || low > 1) return;  // horizontal wheel, or the release of a wheel step
    e.mouse.action = low == 0 ? MouseAction::WheelUp : MouseAction::WheelDown;
    e.mouse.button = low == 0 ? 4 : 5;
    havePress_ = false;
    events_.push_back(e);
    return;
  }
  if (release) {
    e.mouse.action = MouseAction::Release;
    e.mouse.button = low == 3 ? lastButton_ : low + 1;
    events_.push_back(e);
    return;
  }
  if (low == 3) return;  // a press of no button
  e.mouse.action = MouseAction::Press;
  e.mouse.button = low + 1;
  lastButton_ = e.mouse.button;
  if (e.mouse.button != 1) {
    havePress_ = false;
  } else if (havePress_ && pressRow_ == e.mouse.row && pressCol_ == e.mouse.col &&
             nowMs - pressMs_ <= options_.doubleClickMs && nowMs >= pressMs_) {
    e.mouse.clicks = 2;
    havePress_ = false;  // a third press starts a new click
  } else {
    havePress_ = true;
    pressRow_ = e.mouse.row;
    pressCol_ = e.mouse.col;
    pressMs_ = nowMs;
  }
  events_.push_back(e);
}

}  // namespace winsys
