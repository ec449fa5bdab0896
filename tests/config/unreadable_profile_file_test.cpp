// A profile file that is there but cannot be read is not damage: the player
// is told which file and why, nothing is moved or written, and the session
// runs on defaults. Each case holds for root too: a failure injected where
// the file is opened, no regular file in the file's place, or a mode 000
// file read by a user who is not root (AsPlayer gives root up for that).

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "config/dialogs/player_dialog.h"
#include "config/profiles.h"
#include "profile_fixture.h"

namespace {

namespace fs = std::filesystem;

// Runs body in a child process that is stopped after a while, so that an
// opening that waits for ever fails the test instead of holding it.
std::string WithinTime(const std::function<std::string()>& body) { return InChild(body, 60); }

// What a start-up and an attempt to add "Zed" show, one message a block,
// each followed by the names listed, the settings in use and whether the
// last write reached the file.
std::string StartAndAddZed(const fs::path& folder, const TFaultHook& hook) {
  TScriptedView view;
  TProfiles profiles(view, folder);
  profiles.SetFaultHook(hook);
  profiles.LoadConfigFile();
  profiles.LoadLastPlayer();
  TPlayerDialog dialog(profiles, view);
  dialog.FormActivate();
  view.NewUserAnswers.push_back("Zed");
  dialog.btnNewClick();
  profiles.Config.ScoreToWin = 777;
  const bool written = profiles.WriteConfigChecked();
  std::string seen;
  for (const auto& m : view.Messages) seen += m.Text + "\n--\n";
  std::string names;
  for (const auto& n : profiles.PlayerNames) names += n + ",";
  return seen + "names " + names + (written ? " written" : " not written");
}

struct Case {
  const char* What;
  std::function<void(const fs::path& file)> Make;
  TFaultHook Hook;
  std::string Reason;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.What; }

class UnreadableProfileFile : public ::testing::TestWithParam<Case> {};

TEST_P(UnreadableProfileFile, IsNamedWithTheReasonAndLeftAlone) {
  const Case& c = GetParam();
  TTempDir dir;
  const fs::path file = dir / kConfigFileName;
  c.Make(file);
  GiveToPlayer(dir.Path());
  struct stat before {};
  ASSERT_EQ(::lstat(file.c_str(), &before), 0);
  const std::vector<uint8_t> bytes = S_ISREG(before.st_mode) ? ReadBytes(file) : std::vector<uint8_t>{};

  const std::string seen =
      WithinTime([&] { return AsPlayer([&] { return StartAndAddZed(dir.Path(), c.Hook); }); });
  ASSERT_NE(seen, "timed out");
  ASSERT_NE(seen, "child failed");

  // The start-up says which file and why, below its own line; every write
  // after it says that nothing was saved.
  const std::string why = file.string() + " cannot be read: " + c.Reason;
  EXPECT_EQ(seen.rfind("Error reading Velmoran40.cfg\n\n" + why, 0), 0u) << seen;
  EXPECT_NE(seen.find("Error writing to VELMORAN.CFG\n\n" + why), std::string::npos) << seen;
  EXPECT_EQ(seen.find("is damaged"), std::string::npos) << seen;
  // The session runs on the default profile and the one added in memory.
  EXPECT_NE(seen.find("names South,Zed, not written"), std::string::npos) << seen;

  // Nothing moved, nothing written.
  struct stat after {};
  ASSERT_EQ(::lstat(file.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mode, before.st_mode);
  if (S_ISREG(before.st_mode)) {
    ::chmod(file.c_str(), 0600);
    EXPECT_EQ(ReadBytes(file), bytes);
  }
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.Path())) names.push_back(entry.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{kConfigFileName});
}

void TwoProfiles(const fs::path& file) {
  WriteRecords(file, {Profile("South"), Profile("Ann")});
  GiveToPlayer(file);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableProfileFile,
    ::testing::Values(
        Case{"OpeningRefused", TwoProfiles, [](std::string_view step) { return step == "open"; },
             "Permission denied"},
        Case{"ModeZero",
             [](const fs::path& file) {
               TwoProfiles(file);
               ::chmod(file.c_str(), 0);
             },
             {},
             "Permission denied"},
        Case{"Directory", [](const fs::path& file) { fs::create_directory(file); }, {}, "Is a directory"},
        Case{"Fifo",
             [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
             {},
             "a named pipe (FIFO), not a regular file"},
        Case{"Device",
             [](const fs::path& file) { fs::create_symlink("/dev/null", file); },
             {},
             "a device, not a regular file"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.What); });

TEST(UnreadableProfileFileLater, AReadThatFailsMidwayIsNotDamageEither) {
  TTempDir dir;
  const fs::path file = dir / kConfigFileName;
  std::vector<TConfigRec> many;
  for (int i = 0; i < 200; ++i) many.push_back(Profile("P" + std::to_string(i)));
  WriteRecords(file, many);
  const auto bytes = ReadBytes(file);
  TScriptedView view;
  TProfiles profiles(view, dir.Path());
  // The first block reads; the next one fails as a bad disk would.
  int reads = 0;
  profiles.SetFaultHook([&](std::string_view step) { return step == "read" && ++reads == 2; });
  profiles.LoadConfigFile();
  ASSERT_EQ(view.Messages.size(), 1u);
  EXPECT_EQ(
      view.Messages[0].Text.rfind(
          "Error reading Velmoran40.cfg\n\n" + file.string() + " cannot be read: Input/output error", 0),
      0u)
      << view.Messages[0].Text;
  EXPECT_EQ(profiles.PlayerNames, std::vector<std::string>{"South"});
  profiles.SetFaultHook({});
  profiles.LoadLastPlayer();
  profiles.CompressConfig();
  EXPECT_EQ(ReadBytes(file), bytes);
  EXPECT_FALSE(fs::exists(dir / "Velmoran40.CFG.bad"));
}

}  // namespace
