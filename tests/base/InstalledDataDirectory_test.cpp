// The data directory found from where the code was loaded: beside the
// program for code linked into it, beside the shared library for code in
// one, and nothing when that directory does not exist.
#include "base/InstalledDataDirectory.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/ScratchDir.h"

namespace zarn {
namespace {

namespace fs = std::filesystem;

void InThisProgram() {}

TEST(InstalledDataDirectory, ProgramFileIsThisTestProgram) {
  // By its name, not against /proc/self/exe, which names valgrind's own
  // program when the tests run under memcheck.
  const std::string self = ProgramFile();
  ASSERT_FALSE(self.empty());
  EXPECT_TRUE(fs::path(self).is_absolute()) << self;
  EXPECT_TRUE(fs::is_regular_file(self)) << self;
  EXPECT_EQ(fs::path(self).filename(), "zarn_tests");
}

TEST(InstalledDataDirectory, CodeInTheProgramFindsTheDirectoryBesideTheProgram) {
  const testing::ScratchDir scratch;
  fs::create_directories(scratch.Path() / "share" / "zarn");
  const fs::path programDir = fs::path(ProgramFile()).parent_path();
  const fs::path target = fs::canonical(scratch.Path() / "share" / "zarn");
  const std::string fromProgram = fs::relative(target, programDir).string();
  const void* here = reinterpret_cast<const void*>(&InThisProgram);

  EXPECT_EQ(DataDirectoryBeside(here, "no-such-directory", fromProgram), target.string());
  // Not there: nothing, so that the caller goes on to its next place.
  EXPECT_EQ(DataDirectoryBeside(here, fromProgram, fromProgram + "/missing"), "");
  EXPECT_EQ(DataDirectoryBeside(here, fromProgram, "no-such-directory"), "");
}

TEST(InstalledDataDirectory, CodeInASharedLibraryFindsTheDirectoryBesideTheLibrary) {
  // dladdr itself lies in the C library.
  const void* inLibrary = reinterpret_cast<const void*>(&::dladdr);
  const std::string libraryDir = DataDirectoryBeside(inLibrary, ".", "no-such-directory");
  ASSERT_FALSE(libraryDir.empty());
  EXPECT_NE(libraryDir, fs::path(ProgramFile()).parent_path().string());
  bool holdsTheCLibrary = false;
  for (const fs::directory_entry& entry : fs::directory_iterator(libraryDir)) {
    holdsTheCLibrary = holdsTheCLibrary || entry.path().filename().string().rfind("libc.so", 0) == 0;
  }
  EXPECT_TRUE(holdsTheCLibrary) << libraryDir;
  EXPECT_EQ(DataDirectoryBeside(inLibrary, "no-such-directory", "."), "");
  // An address in no loaded object names nothing.
  EXPECT_EQ(DataDirectoryBeside(nullptr, ".", "."), "");
}

}  // namespace
}  // namespace zarn
