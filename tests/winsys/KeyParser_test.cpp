#include "winsys/platform/KeyParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace winsys {
namespace {

std::string KeyName(int code) {
  switch (code) {
    case keys::Up:
      return "Up";
    case keys::Down:
      return "Down";
    case keys::Left:
      return "Left";
    case keys::Right:
      return "Right";
    case keys::Home:
      return "Home";
    case keys::End:
      return "End";
    case keys::PageUp:
      return "PageUp";
    case keys::PageDown:
      return "PageDown";
    case keys::Insert:
      return "Insert";
    case keys::Delete:
      return "Delete";
    case keys::BackTab:
      return "BackTab";
    case keys::Enter:
      return "Enter";
    case keys::Esc:
      return "Esc";
    case keys::Tab:
      return "Tab";
    case keys::Backspace:
      return "Backspace";
    default:
      break;
  }
  if (code >= keys::F1 && code <= keys::F12) return "F" + std::to_string(code - keys::F1 + 1);
  if (code > 32 && code < 127) return std::string("'") + static_cast<char>(code) + "'";
  return std::to_string(code);
}

// One event as a short text, so that a table can list what a byte string gives.
std::string Describe(const Event& e) {
  if (e.type == EventType::Key) {
    std::string s = KeyName(e.key.code);
    if (e.key.shift) s += " shift";
    if (e.key.ctrl) s += " ctrl";
    if (e.key.alt) s += " alt";
    if (e.key.lineFeed) s += " lf";
    return s;
  }
  if (e.type == EventType::Paste) {
    std::string s = "paste \"";
    for (unsigned char ch : e.text) {
      if (ch < 32 || ch >= 127) {
        s += "\\x" + std::to_string(ch);
      } else {
        s += static_cast<char>(ch);
      }
    }
    s += "\" keys";
    for (const KeyEvent& k : e.keys)
      s += " " + KeyName(k.code) + (k.lineFeed ? "/lf" : "") + (k.alt ? "/alt" : "");
    return s;
  }
  if (e.type == EventType::Mouse) {
    static const char* const kActions[] = {"press", "release", "wheelup", "wheeldown"};
    std::string s = kActions[static_cast<int>(e.mouse.action)];
    if (e.mouse.action == MouseAction::Press || e.mouse.action == MouseAction::Release)
      s += " " + std::to_string(e.mouse.button);
    s += " at " + std::to_string(e.mouse.row) + "," + std::to_string(e.mouse.col);
    if (e.mouse.clicks != 1) s += " x" + std::to_string(e.mouse.clicks);
    return s;
  }
  return "other";
}

std::vector<std::string> Drain(KeyParser& parser) {
  std::vector<std::string> out;
  Event e;
  while (parser.Next(e)) out.push_back(Describe(e));
  return out;
}

// Feeds the bytes at once, lets the Esc timeout pass, and lists the events.
std::vector<std::string> Parse(const std::string& bytes) {
  KeyParser parser;
  parser.Feed(bytes, 1000);
  parser.Tick(2000);
  return Drain(parser);
}

struct Case {
  std::string bytes;
  std::vector<std::string> events;
};

void RunTable(const std::vector<Case>& cases) {
  for (const auto& c : cases) {
    std::string shown;
    for (unsigned char ch : c.bytes) {
      if (ch == 0x1B)
        shown += "ESC ";
      else if (ch < 32 || ch >= 127)
        shown += "\\x" + std::to_string(ch) + " ";
      else
        shown += static_cast<char>(ch);
    }
    EXPECT_EQ(Parse(c.bytes), c.events) << "bytes: " << shown;
  }
}

TEST(KeyParserTest, PlainBytes) {
  RunTable({
      {"a", {"'a'"}},
      {"Az~ ", {"'A'", "'z'", "'~'", "32"}},
      {"\r", {"Enter"}},
      {"\n", {"Enter lf"}},  // Enter, but the line feed a scanner types is told from CR
      {"\t", {"Tab"}},
      {"\x7f", {"Backspace"}},
      {"\x08", {"Backspace"}},
      {"\x01", {"1"}},
      {"\x04\x10\x18\x1a", {"4", "16", "24", "26"}},
      {std::string("\0x", 2), {"'x'"}},                // NUL gives no key
      {"\x1c\x1d\x1e\x1f", {"28", "29", "30", "31"}},  // the separators FS, GS, RS, US
  });
}

TEST(KeyParserTest, Utf8CharactersBecomeCodePage437Codes) {
  RunTable({
      {"\xC3\x9F", {"225"}},          // sharp s
      {"\xC3\xA9", {"130"}},          // e acute
      {"\xE2\x96\xA0", {"254"}},      // filled square
      {"\xC2\xB0x", {"248", "'x'"}},  // degree sign
      {"\xE2\x82\xAC", {}},           // euro sign: not in the code page
      {"\xF0\x9F\x98\x80"
       "a",
       {"'a'"}},             // emoji dropped
      {"\xE2\x98\xBA", {}},  // smiley glyph must not become Ctrl+A
      {"\xE2\x8C\x82", {}},  // house glyph must not become Backspace
      {"\xC3"
       "a",
       {"'a'"}},  // cut short by an ASCII byte
      {"\x80\xBF"
       "b",
       {"'b'"}},             // stray continuation bytes
      {"\xC0\x80\xFF", {}},  // overlong and impossible bytes
      {"\xED\xA0\x80", {}},  // surrogate
      {"\xC3", {}},          // cut short at the end
  });
}

TEST(KeyParserTest, LatinOneInputWhenTheLocaleIsNotUtf8) {
  KeyParserOptions options;
  options.utf8 = false;
  KeyParser parser(options);
  parser.Feed(
      "\xDF\xE9\x80\xA4"
      "a",
      0);  // sharp s, e acute, a C1 control, currency sign
  EXPECT_EQ(Drain(parser), (std::vector<std::string>{"225", "130", "'a'"}));
}

TEST(KeyParserTest, EscAndAlt) {
  RunTable({
      {"\x1b", {"Esc"}},
      {"\x1b\x1b", {"Esc", "Esc"}},
      {"\x1bx", {"'x' alt"}},
      {"\x1bX", {"'X' alt"}},
      {"\x1b\r", {"Enter alt"}},
      {"\x1b\x7f", {"Backspace alt"}},
      {"\x1b\x18", {"24 alt"}},
      {"\x1b\xC3\xA4", {"132 alt"}},
      {"\x1b\xC3\xA4"
       "a",
       {"132 alt", "'a'"}},  // alt belongs to one key only
      {"\x1b[", {"'[' alt"}},
      {"\x1bO", {"'O' alt"}},
      {"\x1b\x1b[A", {"Esc", "Up"}},
      {"\x1b[1;5", {}},  // unfinished sequence is dropped
  });
}

TEST(KeyParserTest, CursorAndEditingKeys) {
  RunTable({
      {"\x1b[A\x1b[B\x1b[C\x1b[D", {"Up", "Down", "Right", "Left"}},
      {"\x1bOA\x1bOB\x1bOC\x1bOD", {"Up", "Down", "Right", "Left"}},
      {"\x1b[H", {"Home"}},
      {"\x1b[F", {"End"}},
      {"\x1bOH", {"Home"}},
      {"\x1bOF", {"End"}},
      {"\x1b[1~", {"Home"}},
      {"\x1b[4~", {"End"}},
      {"\x1b[7~", {"Home"}},
      {"\x1b[8~", {"End"}},
      {"\x1b[2~", {"Insert"}},
      {"\x1b[3~", {"Delete"}},
      {"\x1b[5~", {"PageUp"}},
      {"\x1b[6~", {"PageDown"}},
      {"\x1b[Z", {"BackTab"}},
      {"\x1bOM", {"Enter"}},
      {"\x1bOp\x1bOy\x1bOk", {"'0'", "'9'", "'+'"}},
      {"\x1b[E", {}},  // keypad 5 without Num Lock
  });
}

TEST(KeyParserTest, FunctionKeys) {
  RunTable({
      {"\x1bOP\x1bOQ\x1bOR\x1bOS", {"F1", "F2", "F3", "F4"}},
      {"\x1b[11~\x1b[12~\x1b[13~\x1b[14~\x1b[15~", {"F1", "F2", "F3", "F4", "F5"}},
      {"\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~", {"F6", "F7", "F8", "F9", "F10"}},
      {"\x1b[23~\x1b[24~", {"F11", "F12"}},
      {"\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E", {"F1", "F2", "F3", "F4", "F5"}},
      {"\x1b[16~\x1b[22~\x1b[99~", {}},
      {"\x1b[1;2P", {"F1 shift"}},
      {"\x1bO2Q", {"F2 shift"}},
      {"\x1b[15;5~", {"F5 ctrl"}},
      {"\x1b[24;3~", {"F12 alt"}},
  });
}

TEST(KeyParserTest, ModifiedKeys) {
  RunTable({
      {"\x1b[1;5A", {"Up ctrl"}},
      {"\x1b[1;2D", {"Left shift"}},
      {"\x1b[1;3C", {"Right alt"}},
      {"\x1b[1;9C", {"Right alt"}},  // meta counts as alt
      {"\x1b[1;6H", {"Home shift ctrl"}},
      {"\x1b[3;5~", {"Delete ctrl"}},
      {"\x1b[5;2~", {"PageUp shift"}},
      {"\x1b[1;2Z", {"BackTab"}},
      {"\x1bO5D", {"Left ctrl"}},
      {"\x1b[a", {"Up shift"}},      // rxvt
      {"\x1bOd", {"Left ctrl"}},     // rxvt
      {"\x1b[3^", {"Delete ctrl"}},  // rxvt
  });
}

TEST(KeyParserTest, ExtendedCharacterKeys) {
  RunTable({
      // Ctrl+M is told from Enter by the flag; Ctrl+Enter stays Enter.
      {"\x1b[27;5;109~", {"Enter ctrl"}},
      {"\x1b[109;5u", {"Enter ctrl"}},
      {"\x1b[27;6;77~", {"Enter ctrl"}},
      {"\x1b[27;5;13~", {"Enter"}},
      {"\x1b[13;5u", {"Enter"}},
      {"\x1b[13u", {"Enter"}},
      // Other Ctrl+letters come out as their control codes.
      {"\x1b[27;5;112~", {"16"}},
      {"\x1b[27;5;100~", {"4"}},
      {"\x1b[27;5;120~", {"24"}},
      {"\x1b[112;5u", {"16"}},
      {"\x1b[27;5;104~", {"Backspace ctrl"}},
      {"\x1b[27;5;105~", {"Tab ctrl"}},
      {"\x1b[27;7;120~", {"24 alt"}},
      {"\x1b[27;5;91~", {"Esc"}},
      // Ctrl with the four signs above the letters: the separators FS to US.
      {"\x1b[27;5;92~", {"28"}},
      {"\x1b[93;5u", {"29"}},
      {"\x1b[27;5;94~", {"30"}},
      {"\x1b[27;6;95~", {"31"}},
      // Keys with no control code give nothing.
      {"\x1b[27;5;49~", {}},
      {"\x1b[32;5u", {}},
      // Other modifiers and characters.
      {"\x1b[27;2;9~", {"BackTab"}},
      {"\x1b[9;2u", {"BackTab"}},
      {"\x1b[27;3;120~", {"'x' alt"}},
      {"\x1b[97;2u", {"'A'"}},
      {"\x1b[27;2;65~", {"'A'"}},
      {"\x1b[27u", {"Esc"}},
      {"\x1b[127u", {"Backspace"}},
      {"\x1b[228u", {"132"}},
      {"\x1b[8364u", {}},
      {"\x1b[97:65;2u", {"'A'"}},  // sub-parameters are skipped
  });
}

TEST(KeyParserTest, MouseReports) {
  RunTable({
      {"\x1b[<0;5;3M", {"press 1 at 2,4"}},
      {"\x1b[<0;5;3m", {"release 1 at 2,4"}},
      {"\x1b[<1;1;1M", {"press 2 at 0,0"}},
      {"\x1b[<2;80;25M", {"press 3 at 24,79"}},
      {"\x1b[<16;3;3M", {"press 1 at 2,2"}},  // with Ctrl
      {"\x1b[<64;10;7M", {"wheelup at 6,9"}},
      {"\x1b[<65;10;7M", {"wheeldown at 6,9"}},
      {"\x1b[<66;10;7M", {}},  // horizontal wheel
      {"\x1b[<32;5;5M", {}},   // motion
      {"\x1b[<0;0;0M", {}},    // outside the screen
      {"\x1b[<0;5M", {}},      // too few numbers
      {"\x1b[<0;5;3;1M", {}},  // too many numbers
      {"\x1b[<0;5;3x", {}},
      {"\x1b[M !!", {"press 1 at 0,0"}},  // legacy report
      {"\x1b[M\"+%", {"press 3 at 4,10"}},
      {"\x1b[M !!\x1b[M#!!", {"press 1 at 0,0", "release 1 at 0,0"}},
      {"\x1b[M`!!", {"wheelup at 0,0"}},
  });
}

TEST(KeyParserTest, GarbageIsDroppedAndParsingGoesOn) {
  RunTable({
      {"\x1b[" + std::string(100, '1') + "Ax", {"'x'"}},
      {"\x1b[" + std::string(40, ';') + "~b", {"'b'"}},
      {"\x1bO" + std::string(60, '9') + "Pc", {"'c'"}},
      {"\x1b[1;5\x01", {"1"}},  // a control byte ends the sequence and counts
      {"\x1b[\x1b[A", {"Up"}},
      {"\x1b[1;5\xC3\xA9", {"130"}},
      {"\x1b[?1;2c", {}},  // answer to a device query
      {"\x1b[>0;95;0c", {}},
      {"\x1b[12;40R", {}},  // cursor position report: no modifier is that large
      {"\x1b[ A", {}},      // intermediate byte
      {"\x1b[[Z", {}},
      {"\x1b[99999999999999999999~", {}},
  });
}

// A bracketed paste is one event: its text with every control character as
// it came, and the keys that the same bytes give when typed. Only a paste
// that ends, or a terminal that stops sending, ends it.
TEST(KeyParserTest, BracketedPaste) {
  RunTable({
      {"\x1b[200~hi\r\x1b[201~", {"paste \"hi\\x13\" keys 'h' 'i' Enter"}},
      {"\x1b[200~@\n\x1e\rANSI \x1b[201~x",
       {"paste \"@\\x10\\x30\\x13ANSI \" keys '@' Enter/lf 30 Enter 'A' 'N' 'S' 'I' 32", "'x'"}},
      {"\x1b[200~\x1b[201~", {"paste \"\" keys"}},
      // Escape sequences in the text are text; as keys they are keys.
      {"\x1b[200~a\x1b[Ab\x1b[201~", {"paste \"a\\x27[Ab\" keys 'a' Up 'b'"}},
      // A start marker inside the text is text too.
      {"\x1b[200~\x1b[200~z\x1b[201~", {"paste \"\\x27[200~z\" keys 'z'"}},
      // UTF-8 becomes code page 437; what it lacks becomes '?'.
      {"\x1b[200~\xC3\xA9\xE2\x82\xAC\x1b[201~", {"paste \"\\x130?\" keys 130"}},
      // A paste whose end never comes ends when the bytes stop.
      {"\x1b[200~abc", {"paste \"abc\" keys 'a' 'b' 'c'"}},
      // The end marker split over the text's last bytes.
      {"\x1b[200~a\x1b[201\x1b[201~", {"paste \"a\\x27[201\" keys 'a'"}},
  });
}

TEST(KeyParserTest, PasteWaitsForItsTextAcrossReadsAndCutsAnOverlongOne) {
  KeyParser parser;
  parser.Feed("\x1b[200~ab", 0);
  // Far past the Esc timeout, within the paste's.
  parser.Tick(500);
  EXPECT_TRUE(Drain(parser).empty());
  EXPECT_GT(parser.TimeoutMs(500), 0);
  parser.Feed("c\x1b[20", 900);
  parser.Feed("1~d", 950);
  EXPECT_EQ(Drain(parser), (std::vector<std::string>{"paste \"abc\" keys 'a' 'b' 'c'", "'d'"}));
  EXPECT_EQ(parser.TimeoutMs(950), -1);

  const std::string big(KeyParser::kMaxPaste + 100, 'x');
  parser.Feed("\x1b[200~" + big + "\x1b[201~y", 2000);
  Event e;
  ASSERT_TRUE(parser.Next(e));
  ASSERT_EQ(e.type, EventType::Paste);
  EXPECT_EQ(e.text, std::string(KeyParser::kMaxPaste, 'x'));
  EXPECT_EQ(e.keys.size(), KeyParser::kMaxPaste);
  ASSERT_TRUE(parser.Next(e));
  EXPECT_EQ(e.key.code, 'y');
}

// No byte string leaves the parser stuck: after the timeout it reads a plain
// key again, whatever came before.
TEST(KeyParserTest, AnyPrefixEndsInAPlainKey) {
  const std::string alphabet = std::string("\x1b[O<M1;~\xC3\xE2\x80\xFF\r", 13) + std::string(1, '\0') + "a";
  const std::size_t n = alphabet.size();
  for (std::size_t i = 0; i < n * n * n * n; ++i) {
    std::string bytes;
    for (std::size_t k = 0, v = i; k < 4; ++k, v /= n) bytes += alphabet[v % n];
    KeyParser parser;
    parser.Feed(bytes, 0);
    parser.Tick(100);
    ASSERT_EQ(parser.TimeoutMs(100), -1);
    parser.Feed("z", 200);
    const auto events = Drain(parser);
    ASSERT_FALSE(events.empty());
    ASSERT_EQ(events.back(), "'z'");
  }
}

TEST(KeyParserTest, EscWaitsForTheTimeout) {
  KeyParser parser;  // 25 ms
  parser.Feed("\x1b", 100);
  EXPECT_EQ(parser.TimeoutMs(100), 25);
  EXPECT_EQ(parser.TimeoutMs(110), 15);
  parser.Tick(124);
  EXPECT_FALSE(parser.HasEvent());
  parser.Tick(125);
  EXPECT_EQ(Drain(parser), std::vector<std::string>{"Esc"});
  EXPECT_EQ(parser.TimeoutMs(125), -1);
}

TEST(KeyParserTest, SequenceSplitAcrossReads) {
  struct Split {
    std::string first;
    int64_t secondAt;
    std::string second;
    std::vector<std::string> events;
  };
  const Split cases[] = {
      {"\x1b", 10, "[A", {"Up"}},
      {"\x1b[", 24, "1;5A", {"Up ctrl"}},
      {"\x1b", 25, "[A", {"Esc", "'['", "'A'"}},  // too late: Esc stood alone
      {"\x1b", 40, "x", {"Esc", "'x'"}},
      {"\x1b", 5, "x", {"'x' alt"}},
      {"\xE2\x96", 5, "\xA0", {"254"}},
      {"\xE2\x96", 50, "\xA0", {}},
      {"\x1b[<0;5", 3, ";3M", {"press 1 at 2,4"}},
  };
  for (const auto& c : cases) {
    KeyParser parser;
    parser.Feed(c.first, 0);
    parser.Feed(c.second, c.secondAt);
    parser.Tick(1000);
    EXPECT_EQ(Drain(parser), c.events) << c.second << " at " << c.secondAt;
  }
}

TEST(KeyParserTest, DoubleClick) {
  struct Press {
    int64_t at;
    std::string bytes;
  };
  struct Case {
    const char* what;
    std::vector<Press> presses;
    std::vector<std::string> events;
  };
  const std::string down = "\x1b[<0;5;3M";
  const std::string up = "\x1b[<0;5;3m";
  const Case cases[] = {
      {"second press in time",
       {{0, down}, {50, up}, {300, down}},
       {"press 1 at 2,4", "release 1 at 2,4", "press 1 at 2,4 x2"}},
      {"at the limit", {{0, down}, {400, down}}, {"press 1 at 2,4", "press 1 at 2,4 x2"}},
      {"too late", {{0, down}, {401, down}}, {"press 1 at 2,4", "press 1 at 2,4"}},
      {"other cell", {{0, down}, {100, "\x1b[<0;6;3M"}}, {"press 1 at 2,4", "press 1 at 2,5"}},
      {"third press is single",
       {{0, down}, {100, down}, {200, down}},
       {"press 1 at 2,4", "press 1 at 2,4 x2", "press 1 at 2,4"}},
      {"right button between",
       {{0, down}, {100, "\x1b[<2;5;3M"}, {200, down}},
       {"press 1 at 2,4", "press 3 at 2,4", "press 1 at 2,4"}},
      {"right button twice is no double click",
       {{0, "\x1b[<2;5;3M"}, {100, "\x1b[<2;5;3M"}},
       {"press 3 at 2,4", "press 3 at 2,4"}},
  };
  for (const auto& c : cases) {
    KeyParser parser;
    for (const auto& p : c.presses) parser.Feed(p.bytes, p.at);
    EXPECT_EQ(Drain(parser), c.events) << c.what;
  }
}

}  // namespace
}  // namespace winsys
