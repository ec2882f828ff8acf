#include "calculators/NameListIndex.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace zarn {
namespace {

// The search as the rule reads: every line from the last down to the first,
// the first whose entry begins the name.
NameListIndex::Match ReferenceFind(const std::vector<std::string>& lines, int first, int last,
                                   const std::string& name) {
  for (int line = last; line >= first; --line) {
    const auto index = static_cast<std::size_t>(line - 1);
    const std::string entry = index < lines.size() ? lines[index] : std::string();
    if (name.compare(0, entry.size(), entry) == 0 && entry.size() <= name.size()) return {line, entry.size()};
  }
  return {};
}

// Short texts over a few bytes, so that entries begin one another and the
// names often: the letters, a blank, a small letter, a byte above 127.
std::string RandomText(std::mt19937& random, std::size_t longest) {
  static const std::string kBytes = "ABCA BAx\xE9";
  std::string text(random() % (longest + 1), ' ');
  for (char& c : text) c = kBytes[random() % kBytes.size()];
  return text;
}

TEST(NameListIndexTest, FindsWhatTheSearchFromTheLastLineFinds) {
  std::mt19937 random(27999);
  for (int round = 0; round < 300; ++round) {
    // Lists shorter than the searched lines, as long and longer, with
    // empty lines and repeated entries.
    const std::size_t size = round % 5 == 0 ? random() % 40 : random() % 1001;
    std::vector<std::string> lines(size);
    for (std::string& line : lines) line = random() % 20 == 0 ? std::string() : RandomText(random, 5);
    const int first = 1 + static_cast<int>(random() % 30);
    const int last = first + static_cast<int>(random() % 1000);
    NameListIndex index;
    index.Build(lines, first, last);
    for (int n = 0; n < 200; ++n) {
      const std::string name = RandomText(random, 8);
      const NameListIndex::Match want = ReferenceFind(lines, first, last, name);
      const NameListIndex::Match got = index.Find(name);
      ASSERT_EQ(got.line, want.line) << "round " << round << " name '" << name << "'";
      ASSERT_EQ(got.length, want.length) << "round " << round << " name '" << name << "'";
    }
  }
}

TEST(NameListIndexTest, LongEntriesAndNamesToo) {
  // Entries and names of one letter around the length up to which entries
  // go into the tree; the rest of a long line makes it begin fewer names.
  std::mt19937 random(64);
  for (int round = 0; round < 300; ++round) {
    std::vector<std::string> lines(1 + random() % 60);
    for (std::string& line : lines) {
      line = std::string(50 + random() % 30, 'A');
      if (random() % 3 == 0) line.back() = 'B';
    }
    NameListIndex index;
    index.Build(lines, 1, static_cast<int>(lines.size()));
    for (int n = 0; n < 50; ++n) {
      std::string name(40 + random() % 50, 'A');
      if (random() % 3 == 0) name[random() % name.size()] = 'B';
      const NameListIndex::Match want = ReferenceFind(lines, 1, static_cast<int>(lines.size()), name);
      const NameListIndex::Match got = index.Find(name);
      ASSERT_EQ(got.line, want.line) << "round " << round << " name of " << name.size();
      ASSERT_EQ(got.length, want.length) << "round " << round << " name of " << name.size();
    }
  }
}

TEST(NameListIndexTest, AnIndexBuiltAgainHoldsOnlyTheNewList) {
  NameListIndex index;
  EXPECT_EQ(index.Find("ANN").line, 0);  // nothing built: no entry
  index.Build({"A", "AN", "ANN"}, 1, 3);
  EXPECT_EQ(index.Find("ANNE").line, 3);
  EXPECT_EQ(index.Find("ANNE").length, 3u);
  index.Build({"B", "AN"}, 1, 2);
  EXPECT_EQ(index.Find("ANNE").line, 2);
  EXPECT_EQ(index.Find("ANNE").length, 2u);
  EXPECT_EQ(index.Find("CARL").line, 0);
}

}  // namespace
}  // namespace zarn
