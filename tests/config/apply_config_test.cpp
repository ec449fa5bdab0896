// Loading a profile at start-up, and the saved game it may hold.
#include "config/apply_config.h"

#include <gtest/gtest.h>

#include "config/profiles.h"
#include "config/saved_game.h"
#include "profile_fixture.h"

namespace {

// Each test starts with an empty folder and a scripted view that answers the dialogs and records
// the calls made to the window, so both the file and the order of the calls can be checked.
class ApplyConfigTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return dir / kConfigFileName; }
  // Reads through a second TProfiles with a view of its own, so the result is what the file holds
  // and not what `profiles` has in memory.
  TConfigRec Stored(const std::string& name) {
    TScriptedView v;
    TProfiles p(v, dir.Path());
    EXPECT_TRUE(p.GetConfigFor(name, false)) << name;
    return p.Config;
  }

  TTempDir dir;
  TScriptedView view;
  // Declared last because it is built from the view and the folder, which must exist before it and
  // outlive it.
  TProfiles profiles{view, dir.Path()};
};

TEST_F(ApplyConfigTest, FirstStartWithDefaults) {
  EXPECT_EQ(ApplyConfig(profiles, view, view), TStartupAction::None);
  EXPECT_TRUE(view.Messages.empty());
  EXPECT_EQ(profiles.Config.PlayerName.Str(), "South");
  // The whole list is compared, so the order counts too. No "bounds" call is expected here, unlike
  // for a profile with a stored window position, and the tip comes last.
  EXPECT_EQ(view.WindowCalls, (std::vector<std::string>{"events", "cursor", "caption", "colours",
                                                        "seats South,North,East,West shown", "normal",
                                                        "backs 0 shown", "events", "tip"}));
  EXPECT_EQ(view.BidStyleNotes, 0);
}

TEST_F(ApplyConfigTest, TheChosenProfileIsAppliedToTheWindow) {
  TConfigRec ann = Profile("Ann");
  ann.WinLeft = 10;
  ann.WinTop = 20;
  ann.WinWidth = 800;
  ann.WinHeight = 600;
  ann.Windows95Mode = true;
  ann.CardBack = 7;
  ann.ShowTips = false;
  ann.BidByTens = true;
  ann.NewAtStart = true;
  ann.NameSouth = "Me";
  WriteRecords(File(), {Profile("South"), ann});
  view.PlayerDialogScript = [](TPlayerDialog& d) { d.lbPlayersClick(d.IndexOf("Ann")); };
  EXPECT_EQ(ApplyConfig(profiles, view, view), TStartupAction::NewGame);
  // Ann's own values show up in the calls: her bounds, "Me" for South, "compact" and back 7.
  // ShowTips is off, so no "tip" ends the list.
  EXPECT_EQ(view.WindowCalls, (std::vector<std::string>{"events", "cursor", "caption", "bounds 10,20,800,600",
                                                        "colours", "seats Me,North,East,West shown",
                                                        "compact", "backs 7 shown", "events"}));
  EXPECT_EQ(view.BidStyleNotes, 1);
  EXPECT_EQ(profiles.Config.CardBack, 7);
}

// The profile starts with tips on, as the first start's "tip" call shows; the answer given in the
// tip window must reach the configuration.
TEST_F(ApplyConfigTest, TheTipWindowsChoiceIsKept) {
  view.TipChoice = false;
  ApplyConfig(profiles, view, view);
  EXPECT_FALSE(profiles.Config.ShowTips);
}

TEST_F(ApplyConfigTest, AMissingChosenPlayerFallsBackToTheLastPlayer) {
  TConfigRec head = Profile("South");
  head.LastPlayer = "Ann";
  WriteRecords(File(), {head, Profile("Ann")});
  // Puts a name that is in no record in place of the dialog's choice. South comes first in the
  // file but names Ann as LastPlayer, so ending up with Ann shows that the fallback follows that
  // field and not the record order.
  view.PlayerDialogScript = [&](TPlayerDialog&) { profiles.SelectedPlayer = "Nobody"; };
  ApplyConfig(profiles, view, view);
  EXPECT_EQ(view.Texts(), std::vector<std::string>{"Error: Player Not Found.  Using default."});
  EXPECT_EQ(profiles.Config.PlayerName.Str(), "Ann");
}

TEST_F(ApplyConfigTest, SavedGameIsSavedThenOfferedAndTakenUp) {
  profiles.LoadConfigFile();
  profiles.LoadLastPlayer();
  SaveGame(profiles.Config, profiles, {1234, 3, 120, 85});
  TConfigRec stored = Stored("South");
  EXPECT_TRUE(stored.GameSaved);
  EXPECT_EQ(stored.SavedGameNumber, 1234);
  EXPECT_EQ(stored.SavedHandsDealt, 3);
  EXPECT_EQ(stored.SavedScoreNS, 120);
  EXPECT_EQ(stored.SavedScoreEW, 85);

  // A new view and a new TProfiles on the same folder play the next start: only the file carries
  // the game over.
  TScriptedView next;
  TProfiles restarted(next, dir.Path());
  next.LoadGameAnswers = {TLoadGameChoice::Load};
  EXPECT_EQ(ApplyConfig(restarted, next, next), TStartupAction::RestoreSavedGame);
  const TSavedGame game = RestoreSavedGame(restarted.Config, restarted);
  EXPECT_EQ(game.GameNumber, 1234);
  EXPECT_EQ(game.HandsDealt, 3);
  EXPECT_EQ(game.ScoreNS, 120);
  EXPECT_EQ(game.ScoreEW, 85);
  // Taking the game up clears the flag and the scores in the file, while the game number and the
  // hand count stay as they were.
  stored = Stored("South");
  EXPECT_FALSE(stored.GameSaved);
  EXPECT_EQ(stored.SavedScoreNS, 0);
  EXPECT_EQ(stored.SavedScoreEW, 0);
  EXPECT_EQ(stored.SavedGameNumber, 1234);
  EXPECT_EQ(stored.SavedHandsDealt, 3);
}

TEST_F(ApplyConfigTest, DecliningTheSavedGameCountsAForfeitWithoutPoints) {
  TConfigRec south = Profile("South");
  south.GameSaved = true;
  south.SavedGameNumber = 77;
  south.SavedHandsDealt = 2;
  south.SavedScoreNS = 300;
  south.SavedScoreEW = 150;
  south.CumulNS = 1000;
  south.NewAtStart = true;  // not looked at while a game is saved
  WriteRecords(File(), {south});
  view.LoadGameAnswers = {TLoadGameChoice::Forfeit};
  EXPECT_EQ(ApplyConfig(profiles, view, view), TStartupAction::None);
  const TConfigRec stored = Stored("South");
  EXPECT_FALSE(stored.GameSaved);
  // The forfeit counts as one game played and lost, but the saved 300 and 150 are not added:
  // CumulNS stays 1000 instead of becoming 1300.
  EXPECT_EQ(stored.GamesPlayed, 1);
  EXPECT_EQ(stored.GamesLost, 1);
  EXPECT_EQ(stored.CumulNS, 1000);
  EXPECT_EQ(stored.CumulEW, 0);
  EXPECT_EQ(stored.SavedScoreNS, 0);
}

// With Ann chosen, South's game is neither offered nor given up; it waits in South's record.
TEST_F(ApplyConfigTest, ASavedGameBelongsToItsOwnProfile) {
  TConfigRec south = Profile("South");
  south.GameSaved = true;
  south.SavedHandsDealt = 1;
  WriteRecords(File(), {south, Profile("Ann")});
  view.PlayerDialogScript = [](TPlayerDialog& d) { d.lbPlayersClick(d.IndexOf("Ann")); };
  ApplyConfig(profiles, view, view);
  EXPECT_EQ(view.LoadGameOffers, 0);
  EXPECT_TRUE(Stored("South").GameSaved);
}

TEST_F(ApplyConfigTest, ADamagedHandCountStillRedealsOneHand) {
  profiles.LoadConfigFile();
  profiles.Config.GameSaved = true;
  profiles.Config.SavedHandsDealt = -4;
  // A count of -4 is given out as 1, while the field in the profile keeps its value.
  EXPECT_EQ(RestoreSavedGame(profiles.Config, profiles).HandsDealt, 1);
  EXPECT_EQ(profiles.Config.SavedHandsDealt, -4);
}

}  // namespace
