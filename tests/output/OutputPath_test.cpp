// The paths the File Output dialog builds and the file controls keep.
#include "output/OutputPath.h"

#include <gtest/gtest.h>

#include "winsys/platform/PathName.h"

namespace zarn {
namespace {

struct OutputPathCase {
  const char* dir;
  const char* name;
  const char* expected;
};

TEST(OutputPathTest, TheOutputFileForANameTyped) {
  const OutputPathCase cases[] = {
      // a plain name goes into the directory shown
      {"/home/ann/data", "RESULTS.TXT", "/home/ann/data/RESULTS.TXT"},
      {"/home/ann/data", "results", "/home/ann/data/results"},
      // the root directory: one separator, never two
      {"/", "RESULTS.TXT", "/RESULTS.TXT"},
      // a name with a separator is used as typed, wherever the lists stand
      {"/home/ann/data", "/tmp/out.txt", "/tmp/out.txt"},
      {"/", "/tmp/out.txt", "/tmp/out.txt"},
      {"/home/ann/data", "logs/out.txt", "logs/out.txt"},
      {"/home/ann/data", "./out.txt", "./out.txt"},
      // backslashes are separators too, written as slashes
      {"/home/ann/data", "\\tmp\\out.txt", "/tmp/out.txt"},
      {"/home/ann/data", "logs\\out.txt", "logs/out.txt"},
      {"/home/ann/data", "\\out.txt", "/out.txt"},
      // doubled separators become single
      {"/home/ann/data", "//tmp//out.txt", "/tmp/out.txt"},
      {"/home/ann/data", "\\\\tmp\\/out.txt", "/tmp/out.txt"},
      // a colon is no drive on this system: part of the name
      {"/home/ann/data", "c:out.txt", "/home/ann/data/c:out.txt"},
  };
  for (const OutputPathCase& c : cases) {
    EXPECT_EQ(OutputPathFor(c.dir, c.name), c.expected) << "dir " << c.dir << " name " << c.name;
  }
}

TEST(OutputPathTest, NamesAreTrimmedAndSeparatorsFound) {
  const std::pair<const char*, const char*> trims[] = {
      {"  OUT.TXT  ", "OUT.TXT"}, {"OUT.TXT", "OUT.TXT"}, {"   ", ""}, {"", ""}, {" a b ", "a b"}};
  for (const auto& [text, trimmed] : trims) EXPECT_EQ(TrimName(text), trimmed) << "[" << text << "]";

  const std::pair<const char*, bool> seps[] = {
      {"OUT.TXT", false}, {"/OUT.TXT", true}, {"a\\b", true}, {"c:out", false}, {"", false}};
  for (const auto& [name, has] : seps) EXPECT_EQ(HasSeparator(name), has) << name;
}

TEST(OutputPathTest, SplittingAtTheLastSeparator) {
  struct Case {
    const char* path;
    bool found;
    const char* dir;
    const char* name;
  };
  const Case cases[] = {
      {"/home/ann/out.txt", true, "/home/ann/", "out.txt"},
      {"/out.txt", true, "/", "out.txt"},
      {"logs\\out.txt", true, "logs\\", "out.txt"},
      {"a/b\\c", true, "a/b\\", "c"},
      {"/home/ann/", true, "/home/ann/", ""},
      {"out.txt", false, "", ""},
      {"", false, "", ""},
  };
  for (const Case& c : cases) {
    std::string dir = "x", name = "y";
    EXPECT_EQ(SplitAtLastSeparator(c.path, dir, name), c.found) << c.path;
    EXPECT_EQ(dir, c.dir) << c.path;
    EXPECT_EQ(name, c.name) << c.path;
  }
}

TEST(PathNameTest, PathsInTheKeptForm) {
  struct Case {
    const char* path;
    const char* base;
    const char* expected;
  };
  const Case cases[] = {
      {"/home/ann", "/", "/home/ann"},
      {"/home/ann/", "/", "/home/ann"},
      {"/home//ann///", "/", "/home/ann"},
      {"\\home\\ann\\", "/", "/home/ann"},
      {"/", "/x", "/"},
      {"//", "/x", "/"},
      {"\\", "/x", "/"},
      {"sub", "/home/ann", "/home/ann/sub"},
      {"sub/../other/./x", "/home/ann", "/home/ann/other/x"},
      {"..", "/home/ann", "/home"},
      {"/..", "/home/ann", "/"},
      {"../../../..", "/home/ann", "/"},
      {"", "/home/ann", "/home/ann"},
      {"/tmp   ", "/", "/tmp"},
      {"...", "/a", "/a/..."},
  };
  for (const Case& c : cases) EXPECT_EQ(winsys::NormalizePath(c.path, c.base), c.expected) << c.path;

  const OutputPathCase joins[] = {
      {"/", "a", "/a"},           {"/home", "a", "/home/a"},   {"/home/", "a", "/home/a"},
      {"/home", "/a", "/home/a"}, {"/home\\", "a", "/home/a"},
  };
  for (const OutputPathCase& c : joins) EXPECT_EQ(winsys::JoinPath(c.dir, c.name), c.expected) << c.dir;

  EXPECT_EQ(winsys::PathParts("/"), std::vector<std::string>{});
  EXPECT_EQ(winsys::PathParts("/home/ann"), (std::vector<std::string>{"home", "ann"}));
}

}  // namespace
}  // namespace zarn
