/*
 * Exercises TProfiles::CompressConfig, which rewrites the configuration file without the records
 * marked Deleted, on a real temporary folder. SetUp writes five records and keeps their exact
 * bytes; the tests then compare the file with those bytes, or with LiveOriginal, the same records
 * minus the deleted ones. The fault hook, called at each step, returns true to make that step fail
 * or throws to stop the run there, and StepCount tells the loops how many steps to try. Further
 * tests cover permissions, a symlink and leftover files.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "config/profiles.h"
#include "profile_fixture.h"

namespace {

// Not derived from std::exception, so a handler for that type in the code under test could not
// swallow the simulated crash.
struct TCrash {};

class CompressConfig : public ::testing::Test {
 protected:
  // South, Ann and Cy are live, Bob and Old deleted, so there is one gap in the middle and one at
  // the end: 5 * 764 = 3820 bytes must shrink to 3 * 764 = 2292.
  void SetUp() override {
    TConfigRec bob = Profile("Bob");
    bob.Deleted = true;
    TConfigRec cy = Profile("Cy");
    cy.ScoreToWin = 410;
    TConfigRec old = Profile("Old");
    old.Deleted = true;
    original = {Profile("South"), bob, Profile("Ann"), cy, old};
    WriteRecords(dir / kConfigFileName, original);
    originalBytes = ReadBytes(dir / kConfigFileName);
  }

  std::vector<TConfigRec> LiveOriginal() const {
    std::vector<TConfigRec> live;
    for (const auto& r : original)
      if (!r.Deleted) live.push_back(r);
    return live;
  }

  // Counts the steps of one undisturbed compression.
  int StepCount() {
    // A folder of its own, so that counting leaves the file in dir uncompressed.
    TTempDir folder;
    WriteRecords(folder / kConfigFileName, original);
    TScriptedView v;
    TProfiles p(v, folder.Path());
    int steps = 0;
    p.SetFaultHook([&](std::string_view) {
      ++steps;
      return false;
    });
    p.CompressConfig();
    return steps;
  }

  TTempDir dir;
  std::vector<TConfigRec> original;
  std::vector<uint8_t> originalBytes;
};

TEST_F(CompressConfig, KeepsOnlyLiveRecordsInTheirOrder) {
  TScriptedView view;
  TProfiles profiles(view, dir.Path());
  profiles.CompressConfig();
  EXPECT_TRUE(view.Messages.empty());
  EXPECT_EQ(ReadRecords(dir / kConfigFileName), LiveOriginal());
  EXPECT_FALSE(std::filesystem::exists(dir / kCompressTempName));
}

TEST_F(CompressConfig, ACrashAtAnyStepLeavesEveryLiveProfile) {
  const int steps = StepCount();
  // If the hook were not called, the loop below would run zero times and pass without testing a
  // thing.
  ASSERT_GE(steps, 6);
  for (int crashAt = 1; crashAt <= steps; ++crashAt) {
    SCOPED_TRACE("crash at step " + std::to_string(crashAt));
    // Each round needs the five records back, since a crash late in the previous round may have
    // left the new file in place.
    WriteBytes(dir / kConfigFileName, originalBytes);
    {
      // The inner block destroys the crashed TProfiles before the next one opens the same folder.
      TScriptedView view;
      TProfiles profiles(view, dir.Path());
      int step = 0;
      profiles.SetFaultHook([&](std::string_view) -> bool {
        if (++step == crashAt) throw TCrash{};
        return false;
      });
      EXPECT_THROW(profiles.CompressConfig(), TCrash);
    }
    // The next start finds the file whole: the old one or the new one.
    TScriptedView view;
    TProfiles next(view, dir.Path());
    next.LoadConfigFile();
    EXPECT_TRUE(view.Messages.empty());
    EXPECT_EQ(next.PlayerNames, (std::vector<std::string>{"South", "Ann", "Cy"}));
    const auto records = ReadRecords(dir / kConfigFileName);
    const auto size = std::filesystem::file_size(dir / kConfigFileName);
    // Five records or three are both fine; a mixture, or a file with only some of the live
    // records, is not.
    EXPECT_TRUE(records == original || records == LiveOriginal());
    EXPECT_EQ(size % 764, 0u);
    EXPECT_TRUE(next.GetConfigFor("Cy", false));
    // 410 differs from the 350 of a new record, so this shows that Cy's contents survived and not
    // just the name.
    EXPECT_EQ(next.Config.ScoreToWin, 410);
  }
}

TEST_F(CompressConfig, AFailedStepIsReportedAndChangesNothing) {
  const int steps = StepCount();
  for (int failAt = 1; failAt <= steps; ++failAt) {
    SCOPED_TRACE("failure at step " + std::to_string(failAt));
    WriteBytes(dir / kConfigFileName, originalBytes);
    TScriptedView view;
    TProfiles profiles(view, dir.Path());
    std::string failedStep;
    int step = 0;
    profiles.SetFaultHook([&](std::string_view s) {
      // One step fails per round; steps that still run after it are let through.
      if (++step != failAt) return false;
      failedStep = s;
      return true;
    });
    profiles.CompressConfig();
    // Stricter than after a crash: a failure at the very last step must also leave the old bytes,
    // deleted records included.
    EXPECT_EQ(ReadBytes(dir / kConfigFileName), originalBytes) << failedStep;
    EXPECT_FALSE(std::filesystem::exists(dir / kCompressTempName)) << failedStep;
    // Every failure is reported, also one before the copy exists.
    EXPECT_EQ(view.Texts(), std::vector<std::string>{"Error writing configuration."}) << failedStep;
    EXPECT_EQ(view.Messages.at(0).Kind, TMsgKind::Warning);
  }
}

TEST_F(CompressConfig, KeepsTheFileMode) {
  for (const auto mode : {0600, 0640, 0604}) {
    SCOPED_TRACE(mode);
    WriteBytes(dir / kConfigFileName, originalBytes);
    ASSERT_EQ(::chmod((dir / kConfigFileName).c_str(), static_cast<mode_t>(mode)), 0);
    TScriptedView view;
    TProfiles profiles(view, dir.Path());
    profiles.CompressConfig();
    EXPECT_TRUE(view.Messages.empty());
    EXPECT_EQ(ReadRecords(dir / kConfigFileName), LiveOriginal());
    struct stat st {};
    ASSERT_EQ(::stat((dir / kConfigFileName).c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also holds, leaving the permission, set-id
    // and sticky bits.
    EXPECT_EQ(st.st_mode & 07777, static_cast<mode_t>(mode));
  }
}

// Compresses as a player would, then tries the write New makes; the
// messages shown, one a line.
std::string CompressThenWriteAsPlayer(const std::filesystem::path& folder) {
  return AsPlayer([&] {
    TScriptedView view;
    TProfiles profiles(view, folder);
    profiles.CompressConfig();
    profiles.Config = Profile("Dee");
    profiles.WriteConfig();
    std::string seen;
    for (const auto& text : view.Texts()) seen += text + "\n";
    return seen;
  });
}

TEST_F(CompressConfig, RefusesAFileTheOtherWritesRefuse) {
  const auto file = dir / kConfigFileName;
  // Renaming a new file over this one would need write permission on the folder only, so a
  // read-only file is refused only if CompressConfig looks at the file's own mode.
  ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
  GiveToPlayer(dir.Path());
  GiveToPlayer(file);
  EXPECT_EQ(CompressThenWriteAsPlayer(dir.Path()),
            "Error writing configuration.\nError writing to VELMORAN.CFG\n");
  EXPECT_EQ(ReadBytes(file), originalBytes);
  EXPECT_FALSE(std::filesystem::exists(dir / kCompressTempName));
}

TEST_F(CompressConfig, AFolderThatMayNotBeWrittenIsAFailure) {
  const auto file = dir / kConfigFileName;
  GiveToPlayer(dir.Path());
  GiveToPlayer(file);
  // Mode 0500 lets the player list and enter the folder but not create a file in it. The mode goes
  // back to 0700 below, because removing the folder's contents needs write permission too.
  ASSERT_EQ(::chmod(dir.Path().c_str(), 0500), 0);
  // The record itself can still be written in place; only the copy cannot be made.
  EXPECT_EQ(CompressThenWriteAsPlayer(dir.Path()), "Error writing configuration.\n");
  ::chmod(dir.Path().c_str(), 0700);
  // Dee is appended to the uncompressed file: LiveNames leaves out Bob and Old, but the count of 5
  // + 1 = 6 records shows they are still stored.
  EXPECT_EQ(LiveNames(file), (std::vector<std::string>{"South", "Ann", "Cy", "Dee"}));
  EXPECT_EQ(ReadRecords(file).size(), original.size() + 1);
}

TEST_F(CompressConfig, WritesThroughASymlinkToItsTarget) {
  std::filesystem::create_directory(dir / "real");
  std::filesystem::rename(dir / kConfigFileName, dir / "real" / "profiles.cfg");
  // A relative target is resolved from the folder that holds the link, not from the working
  // directory.
  std::filesystem::create_symlink(std::filesystem::path("real") / "profiles.cfg", dir / kConfigFileName);
  TScriptedView view;
  TProfiles profiles(view, dir.Path());
  profiles.CompressConfig();
  EXPECT_TRUE(view.Messages.empty());
  // is_symlink looks at the link itself; a rename onto the link's own name would have turned it
  // into a plain file.
  EXPECT_TRUE(std::filesystem::is_symlink(dir / kConfigFileName));
  EXPECT_EQ(ReadRecords(dir / "real" / "profiles.cfg"), LiveOriginal());
  EXPECT_FALSE(std::filesystem::exists(dir / kCompressTempName));
  EXPECT_FALSE(std::filesystem::exists(dir / "real" / kCompressTempName));
}

TEST_F(CompressConfig, LeftoverFilesOfAnEarlierRunAreHarmless) {
  WriteBytes(dir / "~~dele~~.cfg", {1, 2, 3});
  // 100 bytes of junk, not a whole record: if the copy were appended to this file instead of
  // starting afresh, the records read back would not match.
  WriteBytes(dir / kCompressTempName, std::vector<uint8_t>(100, 7));
  TScriptedView view;
  TProfiles profiles(view, dir.Path());
  profiles.CompressConfig();
  EXPECT_TRUE(view.Messages.empty());
  EXPECT_EQ(ReadRecords(dir / kConfigFileName), LiveOriginal());
  // Never removed: it may be the only copy an older version left behind.
  EXPECT_EQ(ReadBytes(dir / "~~dele~~.cfg"), (std::vector<uint8_t>{1, 2, 3}));
}

TEST_F(CompressConfig, ExitAfterADeletionLeavesOnlyTheLiveRecords) {
  TScriptedView view;
  TProfiles profiles(view, dir.Path());
  profiles.LoadConfigFile();
  ASSERT_TRUE(profiles.GetConfigFor("Ann", false));
  profiles.Config.Deleted = true;
  profiles.WriteConfig();
  ASSERT_TRUE(profiles.GetConfigFor("Cy", false));
  profiles.WriteConfig();
  profiles.CompressConfig();
  EXPECT_EQ(LiveNames(dir / kConfigFileName), (std::vector<std::string>{"South", "Cy"}));
  // LiveNames skips deleted records, so only the count proves that Bob, Ann and Old are physically
  // gone.
  EXPECT_EQ(ReadRecords(dir / kConfigFileName).size(), 2u);
}

}  // namespace
