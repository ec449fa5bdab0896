#include <gtest/gtest.h>

#include "config/profiles.h"
#include "profile_fixture.h"

namespace {

struct TCrash {};

class CompressConfig : public ::testing::Test {
 protected:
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
  ASSERT_GE(steps, 6);
  for (int crashAt = 1; crashAt <= steps; ++crashAt) {
    SCOPED_TRACE("crash at step " + std::to_string(crashAt));
    WriteBytes(dir / kConfigFileName, originalBytes);
    {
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
    EXPECT_TRUE(records == original || records == LiveOriginal());
    EXPECT_EQ(size % 764, 0u);
    EXPECT_TRUE(next.GetConfigFor("Cy", false));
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
      if (++step != failAt) return false;
      failedStep = s;
      return true;
    });
    profiles.CompressConfig();
    EXPECT_EQ(ReadBytes(dir / kConfigFileName), originalBytes) << failedStep;
    EXPECT_FALSE(std::filesystem::exists(dir / kCompressTempName)) << failedStep;
    // Opening the file or creating the copy fails silently.
    const bool silent = failedStep == "open" || failedStep == "read" || failedStep == "create";
    if (silent) {
      EXPECT_TRUE(view.Messages.empty()) << failedStep;
    } else {
      EXPECT_EQ(view.Texts(), std::vector<std::string>{"Error writing configuration."}) << failedStep;
      EXPECT_EQ(view.Messages.at(0).Kind, TMsgKind::Warning);
    }
  }
}

TEST_F(CompressConfig, LeftoverFilesOfAnEarlierRunAreHarmless) {
  WriteBytes(dir / "~~dele~~.cfg", {1, 2, 3});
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
  EXPECT_EQ(ReadRecords(dir / kConfigFileName).size(), 2u);
}

}  // namespace
