#include "winsys/platform/KeyBurst.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace winsys {
namespace {

struct Timed {
  KeyEvent key;
  int64_t ms;
};

KeyEvent Char(int code) { return KeyEvent{code, false, false, false}; }
KeyEvent LineFeed() {
  KeyEvent k{keys::Enter, false, false, false};
  k.lineFeed = true;
  return k;
}

// Each group as a short text: "burst <bytes>" or "keys <codes>".
std::string Describe(const KeyBurst::Group& g) {
  std::string s = g.burst ? "burst " : "keys";
  if (g.burst) {
    for (unsigned char c : g.text)
      s += c < 32 ? "<" + std::to_string(c) + ">" : std::string(1, static_cast<char>(c));
    if (g.cut) s += " cut";
  }
  for (const KeyEvent& k : g.keys) s += " " + std::to_string(k.code);
  return s;
}

// Types the keys at their times (their text as character keys), then lets
// the gap pass.
std::vector<std::string> Groups(const std::vector<Timed>& typed, const KeyBurstOptions& options = {}) {
  KeyBurst burst(options);
  int64_t last = 0;
  for (const Timed& t : typed) {
    burst.Tick(t.ms);
    burst.Add(t.key, t.ms);
    last = t.ms;
  }
  burst.Tick(last + 1000);
  std::vector<std::string> out;
  KeyBurst::Group g;
  while (burst.Next(g)) out.push_back(Describe(g));
  return out;
}

std::vector<Timed> Text(const std::string& text, int64_t start, int64_t step) {
  std::vector<Timed> out;
  for (unsigned char c : text) {
    out.push_back({Char(c), start});
    start += step;
  }
  return out;
}

std::vector<Timed> Join(std::vector<Timed> a, const std::vector<Timed>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(KeyBurstTest, ScannerSpeedIsOneBurstAndAPersonsSpeedIsKeys) {
  struct Case {
    const char* what;
    std::vector<Timed> typed;
    std::vector<std::string> groups;
  };
  const Case cases[] = {
      {"all at once", Text("@ANSI 636010", 0, 0), {"burst @ANSI 636010"}},
      {"a scanner's pace", Text("ABCDEFGHIJ", 0, 8), {"burst ABCDEFGHIJ"}},
      {"just under the gap", Text("ABCDEFGH", 0, 39), {"burst ABCDEFGH"}},
      {"the gap itself splits",
       Text("ABCDEFGH", 0, 40),
       {"keys 65", "keys 66", "keys 67", "keys 68", "keys 69", "keys 70", "keys 71", "keys 72"}},
      {"a person typing", Text("abc", 0, 150), {"keys 97", "keys 98", "keys 99"}},
      {"too few keys together", Text("abc", 0, 5), {"keys 97 98 99"}},
      {"Esc alone", {{Char(keys::Esc), 0}}, {"keys 27"}},
      {"control characters are part of a burst",
       {{Char('@'), 0},
        {LineFeed(), 1},
        {Char(30), 2},
        {Char(keys::Enter), 3},
        {Char('A'), 4},
        {Char('N'), 5},
        {Char('S'), 6},
        {Char('I'), 7}},
       {"burst @<10><30><13>ANSI"}},
      {"two bursts with a pause between",
       Join(Text("AAAAAAAA", 0, 1), Text("BBBBBBBB", 500, 1)),
       {"burst AAAAAAAA", "burst BBBBBBBB"}},
      {"a burst, then a person's key",
       Join(Text("AAAAAAAA", 0, 1), Text("q", 300, 0)),
       {"burst AAAAAAAA", "keys 113"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Groups(c.typed), c.groups) << c.what;
}

// A key that types no character is never held: it ends the group before it
// and comes back at once, in its place.
TEST(KeyBurstTest, KeysWithoutACharacterEndTheGroupAndComeBackAlone) {
  KeyEvent altM{'m', false, false, true};
  KeyEvent ctrlM{keys::Enter, false, true, false};
  EXPECT_EQ(Groups({{Char('a'), 0}, {KeyEvent{keys::F1}, 1}, {Char('b'), 2}}),
            (std::vector<std::string>{"keys 97", "keys 300", "keys 98"}));
  std::vector<Timed> typed = Text("ABCDEFGHIJ", 0, 1);
  typed.push_back({KeyEvent{keys::Down}, 11});
  typed.push_back({altM, 12});
  typed.push_back({ctrlM, 13});
  EXPECT_EQ(Groups(typed), (std::vector<std::string>{"burst ABCDEFGHIJ", "keys 257", "keys 109", "keys 13"}));
}

TEST(KeyBurstTest, TimeoutTellsWhenTheHeldGroupCompletes) {
  KeyBurst burst;
  EXPECT_EQ(burst.TimeoutMs(0), -1);
  burst.Add(Char('a'), 100);
  EXPECT_EQ(burst.TimeoutMs(100), 40);
  EXPECT_EQ(burst.TimeoutMs(130), 10);
  burst.Tick(139);
  KeyBurst::Group g;
  EXPECT_FALSE(burst.Next(g));
  EXPECT_TRUE(burst.Holding());
  burst.Tick(140);
  ASSERT_TRUE(burst.Next(g));
  EXPECT_EQ(Describe(g), "keys 97");
  EXPECT_FALSE(burst.Holding());
  EXPECT_EQ(burst.TimeoutMs(140), -1);
}

// However long the burst, it keeps maxBytes and says it was cut.
TEST(KeyBurstTest, AnOverlongBurstIsCutAndMarked) {
  KeyBurstOptions options;
  options.maxBytes = 16;
  EXPECT_EQ(Groups(Text(std::string(10000, 'x'), 0, 0), options),
            (std::vector<std::string>{"burst " + std::string(16, 'x') + " cut"}));
  EXPECT_EQ(Groups(Text(std::string(16, 'x'), 0, 0), options),
            (std::vector<std::string>{"burst " + std::string(16, 'x')}));
}

}  // namespace
}  // namespace winsys
