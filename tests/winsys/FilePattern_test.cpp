// File-name patterns of the file list.
#include "winsys/controls/FilePattern.h"

#include <gtest/gtest.h>

#include <string>

namespace winsys {
namespace {

struct PatternCase {
  const char* name;
  const char* patterns;
  bool matches;
};

TEST(FilePatternTest, NamesAgainstPatternLists) {
  const PatternCase cases[] = {
      // every file
      {"RESULTS.TXT", "*.*", true},
      {"Makefile", "*.*", true},
      {".profile", "*.*", true},  // hidden files are the lists' business, not the pattern's
      {"a", "*", true},
      // extension patterns, without regard to case
      {"results.txt", "*.TXT", true},
      {"RESULTS.TXT", "*.txt", true},
      {"RESULTS.TXT.BAK", "*.TXT", false},
      {"RESULTS.TXT.BAK", "*.BAK", true},
      {"TXT", "*.TXT", false},
      {"notes.txt", "*.TX", false},
      // "NAME.*" also stands for NAME without a dot
      {"REPORT", "REPORT.*", true},
      {"report.log", "REPORT.*", true},
      {"REPORTS", "REPORT.*", false},
      // question marks stand for exactly one character
      {"FL.DAT", "??.DAT", true},
      {"CAL.DAT", "??.DAT", false},
      {"F.DAT", "??.DAT", false},
      {"ab", "a?", true},
      {"a", "a?", false},
      // stars in the middle and several stars, with backtracking
      {"abcXYZdef", "abc*def", true},
      {"abcdefdef", "abc*def", true},
      {"abcdefde", "abc*def", false},
      {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*b", true},
      {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "*a*a*a*a*a*b", false},
      {"", "*", true},
      {"", "?", false},
      // plain names
      {"OUT.TXT", "out.txt", true},
      {"OUT.TXT", "out.tx", false},
      // several patterns
      {"a.log", "*.TXT;*.LOG", true},
      {"a.txt", "*.TXT;*.LOG", true},
      {"a.dat", "*.TXT;*.LOG", false},
      {"a.log", " *.TXT ; *.LOG ", true},
      {"a.dat", ";;*.DAT;", true},
      // a list without any pattern lists everything
      {"anything", "", true},
      {"anything", " ; ", true},
  };
  for (const PatternCase& c : cases) {
    EXPECT_EQ(MatchesPatternList(c.name, c.patterns), c.matches)
        << "name \"" << c.name << "\" patterns \"" << c.patterns << "\"";
  }
}

TEST(FilePatternTest, WildcardCharacters) {
  const std::pair<const char*, bool> cases[] = {
      {"*.TXT", true}, {"OUT?.TXT", true}, {"OUT.TXT", false}, {"/tmp/a.txt", false}, {"", false},
  };
  for (const auto& [text, wild] : cases) EXPECT_EQ(HasWildcard(text), wild) << text;
}

}  // namespace
}  // namespace winsys
