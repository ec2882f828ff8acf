/*
 * Checks where the settings file goes and how its directories are made. ChoosePlaces takes the
 * environment values as arguments, so its cases need no change to the real environment.
 * CreateParentDirectories is run on real directories inside a scratch directory.
 */
#include "base/ProgramPlaces.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <filesystem>

#include "tests/ScratchDir.h"

namespace zarn {
namespace {

TEST(ProgramPlaces, SettingsGoToTheUsersConfigOnlyWhenTheDataDirectoryIsShared) {
  const passwd* user = getpwuid(getuid());
  // Copied at once, because getpwuid returns shared storage that a later call may overwrite, and
  // may return null.
  const std::string userHome = user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "";
  struct Case {
    const char* name;
    bool given, writable;
    const char* xdg;
    const char* home;
    bool shared;
    // The fallback is empty when the settings already stand beside the data; for a shared
    // directory it names that plain file.
    std::string file, fallback;
  };
  const Case cases[] = {
      {"--data keeps the settings beside the data", true, false, "/x", "/h", false, "controlp.ini", ""},
      {"a writable data directory keeps them there", false, true, "/x", "/h", false, "controlp.ini", ""},
      {"an installed copy: XDG_CONFIG_HOME", false, false, "/x/cfg", "/h", true, "/x/cfg/zarn/controlp.ini",
       "controlp.ini"},
      {"an installed copy: ~/.config without XDG_CONFIG_HOME", false, false, nullptr, "/h", true,
       "/h/.config/zarn/controlp.ini", "controlp.ini"},
      {"a relative XDG_CONFIG_HOME is ignored", false, false, "cfg", "/h", true,
       "/h/.config/zarn/controlp.ini", "controlp.ini"},
      {"an empty XDG_CONFIG_HOME is ignored", false, false, "", "/h", true, "/h/.config/zarn/controlp.ini",
       "controlp.ini"},
  };
  for (const Case& c : cases) {
    const ProgramPlaces places = ChoosePlaces(c.given, c.writable, "/start", c.xdg, c.home);
    EXPECT_EQ(places.startDirectory, "/start") << c.name;
    EXPECT_EQ(places.dataShared, c.shared) << c.name;
    EXPECT_EQ(places.settingsFile, c.file) << c.name;
    EXPECT_EQ(places.settingsFallback, c.fallback) << c.name;
  }
  // Without HOME, the password file names the home directory.
  if (!userHome.empty() && userHome[0] == '/') {
    // Both variables are null here, so the path can come from the password entry alone.
    EXPECT_EQ(ChoosePlaces(false, false, "", nullptr, nullptr).settingsFile,
              userHome + "/.config/zarn/controlp.ini");
  }
}

TEST(ProgramPlaces, MissingDirectoriesOfAFileAreMadeForItsOwnerOnly) {
  namespace fs = std::filesystem;
  const testing::ScratchDir dir;
  const fs::path file = dir.Path() / "a" / "b" / "controlp.ini";
  // Both missing levels, a and b, are made in one call, but not the file itself.
  ASSERT_EQ(CreateParentDirectories(file.string()), 0);
  EXPECT_TRUE(fs::is_directory(dir.Path() / "a" / "b"));
  EXPECT_FALSE(fs::exists(file));
  // Masking with perms::all leaves out the set-id and sticky bits, which a new directory may
  // inherit from its parent; the rest must be 0700.
  EXPECT_EQ(fs::status(dir.Path() / "a").permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(CreateParentDirectories(file.string()), 0) << "directories that exist are fine";
  dir.Write("plain", "x");
  // A plain file stands where a directory is needed, so the errno is returned.
  EXPECT_EQ(CreateParentDirectories((dir.Path() / "plain" / "c" / "f").string()), ENOTDIR);
}

}  // namespace
}  // namespace zarn
