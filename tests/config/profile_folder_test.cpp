/*
 * Checks how a start decides where profiles live: a lookup of the user data folder from two
 * environment values, and a choice step that turns a request plus that environment into a folder
 * or an error text. The environment is passed in as a value, so the tests leave the process's own
 * variables alone. Where real folders matter, the tests build them in a temporary directory and
 * then look at the disk for what was made or left untouched.
 */
#include "config/profile_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "profile_fixture.h"

namespace {

namespace fs = std::filesystem;

TFolderEnvironment Env(std::optional<std::string> xdg, std::optional<std::string> home) {
  return TFolderEnvironment{std::move(xdg), std::move(home)};
}

// An absolute XDG value wins, otherwise an absolute HOME gets .local/share appended. With neither,
// as for "rel" and "home/ann", the result is an empty path.
TEST(ProfileFolder, UserDataFolderFollowsTheBaseDirectoryRules) {
  struct Case {
    std::optional<std::string> Xdg, Home;
    fs::path Expected;
  } cases[] = {
      {"/data", "/home/ann", "/data/velmoran"},
      {std::nullopt, "/home/ann", "/home/ann/.local/share/velmoran"},
      {"", "/home/ann", "/home/ann/.local/share/velmoran"},      // empty: unset
      {"data", "/home/ann", "/home/ann/.local/share/velmoran"},  // relative: ignored
      {"/data", std::nullopt, "/data/velmoran"},
      {std::nullopt, std::nullopt, ""},
      {"rel", "home/ann", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UserDataFolder(Env(c.Xdg, c.Home)), c.Expected)
        << c.Xdg.value_or("(unset)") << " " << c.Home.value_or("(unset)");
  }
}

TEST(ProfileFolder, TheCurrentFolderIsTheDefault) {
  // If the default request looked at the environment, "/nowhere" would show up in the result. An
  // empty path stands for the current folder.
  const TProfileFolder chosen = ChooseProfileFolder({}, Env("/nowhere", "/nowhere"));
  EXPECT_TRUE(chosen.Ok());
  EXPECT_EQ(chosen.Folder, fs::path());
}

TEST(ProfileFolder, TheUserDataFolderIsMadeOnFirstStartPrivateToTheUser) {
  TTempDir home;
  const auto env = Env(std::nullopt, home.Path().string());
  const fs::path expected = home.Path() / ".local/share/velmoran";

  const TProfileFolder first = ChooseProfileFolder({TProfileFolderKind::UserData, {}}, env);
  ASSERT_TRUE(first.Ok()) << first.Error;
  EXPECT_EQ(first.Folder, expected);
  ASSERT_TRUE(fs::is_directory(expected));
  struct stat st {};
  ASSERT_EQ(::stat(expected.c_str(), &st), 0);
  // The mask drops the file type bits of st_mode. The 0700 left over gives the owner full access
  // and the group and others none.
  EXPECT_EQ(st.st_mode & 0777, 0700u);

  // A second start finds it and leaves what it holds alone.
  std::ofstream(expected / "Velmoran40.CFG") << "x";
  const TProfileFolder second = ChooseProfileFolder({TProfileFolderKind::UserData, {}}, env);
  EXPECT_TRUE(second.Ok()) << second.Error;
  EXPECT_TRUE(fs::exists(expected / "Velmoran40.CFG"));
}

TEST(ProfileFolder, XdgDataHomeWinsOverHome) {
  TTempDir data, home;
  // deep/er does not exist yet, so the missing levels above the last folder have to be made too.
  const TProfileFolder chosen = ChooseProfileFolder(
      {TProfileFolderKind::UserData, {}}, Env((data.Path() / "deep/er").string(), home.Path().string()));
  ASSERT_TRUE(chosen.Ok()) << chosen.Error;
  EXPECT_EQ(chosen.Folder, data.Path() / "deep/er/velmoran");
  EXPECT_TRUE(fs::is_directory(chosen.Folder));
  EXPECT_FALSE(fs::exists(home.Path() / ".local"));
}

TEST(ProfileFolder, AFolderThatCannotBeUsedIsReportedNotThrown) {
  TTempDir dir;
  std::ofstream(dir / "file") << "x";
  std::ofstream(dir / "velmoran") << "x";
  struct Case {
    TProfileFolderRequest Request;
    // This member hides the function Env only inside the struct; the initialisers below still call
    // the function.
    TFolderEnvironment Env;
    std::string Error;
  } cases[] = {
      {{TProfileFolderKind::Named, dir / "missing"}, {}, "there is no folder " + (dir / "missing").string()},
      {{TProfileFolderKind::Named, dir / "file"}, {}, (dir / "file").string() + " is not a folder"},
      {{TProfileFolderKind::Named, ""}, {}, "no folder named"},
      // Something that is not a folder stands where the data folder belongs.
      {{TProfileFolderKind::UserData, {}},
       Env(dir.Path().string(), std::nullopt),
       (dir / "velmoran").string() + " is not a folder"},
      {{TProfileFolderKind::UserData, {}},
       Env((dir / "file/below").string(), std::nullopt),
       (dir / "file").string() + " is not a folder"},
      {{TProfileFolderKind::UserData, {}},
       Env(std::nullopt, std::nullopt),
       "no user data folder: neither XDG_DATA_HOME nor HOME names an absolute folder"},
  };
  for (const Case& c : cases) {
    const TProfileFolder chosen = ChooseProfileFolder(c.Request, c.Env);
    EXPECT_EQ(chosen.Error, c.Error) << c.Request.Named;
  }
}

TEST(ProfileFolder, ANamedFolderIsUsedAsItIs) {
  TTempDir dir;
  // The empty environment shows that a named folder needs neither variable.
  const TProfileFolder chosen = ChooseProfileFolder({TProfileFolderKind::Named, dir.Path()}, {});
  EXPECT_TRUE(chosen.Ok()) << chosen.Error;
  EXPECT_EQ(chosen.Folder, dir.Path());
}

}  // namespace
