// The meld table and personality dialogs.
#include <gtest/gtest.h>

#include "config/dialogs/meld_dialog.h"
#include "config/dialogs/personality_dialog.h"
#include "config/profiles.h"
#include "profile_fixture.h"

namespace {

// Runs each dialog by a script in the view: the script edits the controls, and its return value
// plays OK or Cancel. The tests then compare the configuration in memory with the one on disk. The
// members keep their order because profiles is built from view and dir.
class SettingsDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    profiles.LoadConfigFile();
    profiles.LoadLastPlayer();
  }
  // Reads through a second TProfiles on the same folder, so the answer comes from the file and not
  // from the fixture's copy in memory.
  TConfigRec Stored() {
    TScriptedView v;
    TProfiles p(v, dir.Path());
    EXPECT_TRUE(p.GetConfigFor("South", false));
    return p.Config;
  }
  // The script captures edit and ok by value, since it is kept in the view beyond this call. The
  // callback counts how often the dialog reports a changed table.
  void RunMeld(std::function<void(TMeldControls&)> edit, bool ok = true) {
    view.MeldScript = [=](TMeldControls& c) {
      edit(c);
      return ok;
    };
    SetupMeldTable1Click(profiles, view, [&] { ++meldLoads; });
  }

  TTempDir dir;
  TScriptedView view;
  TProfiles profiles{view, dir.Path()};
  int meldLoads = 0;
};

TEST_F(SettingsDialogs, MeldRestoreGivesTwoHundredSeventyForFourPinochles) {
  // A new profile starts with 180 here, while Restore fills in 270, so the two sets of values must
  // not be taken for the same.
  EXPECT_EQ(profiles.Config.MeldTable.Pinochles[4], 180);
  view.Answers = {TMsgResult::Yes};
  RunMeld([&](TMeldControls& c) {
    EXPECT_EQ(c.Pinochles[4], "180");
    RestoreMeld(c, view);
  });
  EXPECT_EQ(view.Messages.at(0), (TShownMessage{"Reset all meld values to defaults?", TMsgKind::Confirmation,
                                                TMsgButtons::YesNo}));
  EXPECT_EQ(profiles.Config.MeldTable.Pinochles[4], 270);
  EXPECT_EQ(Stored().MeldTable.Pinochles[4], 270);
  EXPECT_EQ(meldLoads, 1);

  view.Answers = {TMsgResult::Yes};
  profiles.Config.MeldTable.Pinochles[4] = 180;
  // Restore changes only the controls. Cancelling throws them away, so 180 stays and no further
  // load is counted.
  RunMeld([&](TMeldControls& c) { RestoreMeld(c, view); }, /*ok=*/false);
  EXPECT_EQ(profiles.Config.MeldTable.Pinochles[4], 180);
  EXPECT_EQ(meldLoads, 1);
}

TEST_F(SettingsDialogs, MeldValuesAreStoredAsEnteredAndWritten) {
  RunMeld([](TMeldControls& c) {
    c.TensAround[1] = "20";
    c.MeldBase = "-5";
    c.FourOfKindOther[5] = "$10";
  });
  EXPECT_EQ(profiles.Config.MeldTable.TensAround[1], 20);
  EXPECT_EQ(profiles.Config.MeldTable.MeldBase, -5);
  // A leading $ marks hexadecimal, so "$10" is stored as 16.
  EXPECT_EQ(profiles.Config.MeldTable.FourOfKindOther[5], 16);
  EXPECT_EQ(Stored().MeldTable, profiles.Config.MeldTable);
}

TEST_F(SettingsDialogs, ABadMeldBoxStopsInTheDialogsOrder) {
  // The order: the four arounds, four of a kind, runs, marriages, pinochles,
  // minimum, base.
  RunMeld([](TMeldControls& c) {
    c.JacksAround[4] = "1";
    c.FourOfKindOther[1] = "2";
    c.Runs[1] = "12x";
    c.TrumpMarriages[1] = "3";
    // Set last by the script but still stored, because the dialog reads its boxes in its own
    // order.
    c.AcesAround[1] = "9";
  });
  EXPECT_EQ(view.Texts(), std::vector<std::string>{"'12x' is not a valid integer value"});
  const TMeldTable& t = profiles.Config.MeldTable;
  EXPECT_EQ(t.AcesAround[1], 9);
  EXPECT_EQ(t.JacksAround[4], 1);
  EXPECT_EQ(t.FourOfKindOther[1], 2);
  // Runs[1] is the box that fails, so it and the marriages after it keep their old values. The
  // earlier boxes have reached memory, but nothing is written or reloaded.
  EXPECT_EQ(t.Runs[1], 15);
  EXPECT_EQ(t.TrumpMarriages[1], 4);
  EXPECT_EQ(meldLoads, 0);
  EXPECT_EQ(Stored().MeldTable, DefaultMeldTable());
}

TEST_F(SettingsDialogs, PersonalityBarsFollowTheStoredSeatOrder) {
  view.PersonalityScript = [](TPersonalityControls& c) {
    EXPECT_EQ(c.PlaySkill, 3);
    EXPECT_EQ(c.Aggressiveness[1], 6);
    EXPECT_EQ(c.Sandbag[3], 1);
    c.Sandbag[3] = 10;  // West's bar
    c.BidSkill = 5;
    return true;
  };
  SetupPersonalities1Click(profiles, view);
  EXPECT_EQ(profiles.Config.Personality.Sandbag[PersonalityIndex(1)], 10);
  EXPECT_EQ(profiles.Config.Personality.BidSkill, 5);
  // Raw bytes pin the two values to fixed places in the file, which a round trip through the
  // program's own reader would not show.
  const auto bytes = ReadBytes(dir / kConfigFileName);
  EXPECT_EQ(bytes.at(0x2E4), 10);
  EXPECT_EQ(bytes.at(0x2CC), 5);
}

TEST_F(SettingsDialogs, PersonalityRestoreAndCancel) {
  profiles.Config.Personality.Randomness[2] = 9;
  view.Answers = {TMsgResult::Yes};
  view.PersonalityScript = [&](TPersonalityControls& c) {
    RestorePersonalities(c, view);
    EXPECT_EQ(c.Randomness[2], 1);
    // Cancel: the restored 1 existed only in the controls, and the 9 in memory survives.
    return false;
  };
  SetupPersonalities1Click(profiles, view);
  EXPECT_EQ(profiles.Config.Personality.Randomness[2], 9);
  EXPECT_EQ(view.Messages.at(0).Kind, TMsgKind::Confirmation);
}

}  // namespace
