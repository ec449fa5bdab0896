// Start-up and shut-down run headless: the profile file in a temporary
// folder, the window and its dialogs scripted.
#include "engine/startup.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <deque>
#include <filesystem>
#include <fstream>

#include "config/config_codec.h"
#include "config/dialogs/player_dialog.h"
#include "engine/fake_view_fixture.h"
#include "engine/profile_commands.h"

namespace {

namespace fs = std::filesystem;

// The engine's scripted window, with the profile dialogs, the window steps
// of loading a profile and the start-up timer.
class TStartupView : public TFakeView, public TProfileView, public TProfileWindow, public TStartupTimer {
 public:
  std::vector<int> Armed;
  std::string PlayerToChoose;  // empty: OK with the name shown
  int PlayerDialogs = 0;
  std::deque<TLoadGameChoice> LoadGameAnswers;
  std::deque<TSaveOrForfeit> SaveOrForfeitAnswers;
  TWindowBounds CurrentBounds{30, 40, 800, 600};

  void Arm(int step) override { Armed.push_back(step); }

  void ShowPlayerDialog(TPlayerDialog& dialog) override {
    ++PlayerDialogs;
    dialog.FormActivate();
    if (!PlayerToChoose.empty()) dialog.lbPlayersClick(dialog.IndexOf(PlayerToChoose));
    EXPECT_TRUE(dialog.FormClose());
  }
  std::optional<std::string> ShowNewUserDialog(const std::string&) override { return std::nullopt; }
  bool ShowDeletePlayerDialog(const std::string&) override { return false; }
  bool ShowOptionsDialog(TOptionsControls&) override { return false; }
  void ShowBidStyleNote() override {}
  bool ShowMeldDialog(TMeldControls&) override { return false; }
  bool ShowPersonalityDialog(TPersonalityControls&) override { return false; }
  TRecordDialogResult ShowRecordDialog(const TRecordFigures&) override { return TRecordDialogResult::Ok; }
  TSaveOrForfeit ShowSaveOrForfeitDialog() override {
    if (SaveOrForfeitAnswers.empty()) {
      ADD_FAILURE() << "unexpected save-or-forfeit question";
      return TSaveOrForfeit::Cancel;
    }
    const auto a = SaveOrForfeitAnswers.front();
    SaveOrForfeitAnswers.pop_front();
    return a;
  }
  TLoadGameChoice ShowLoadGameDialog() override {
    if (LoadGameAnswers.empty()) {
      ADD_FAILURE() << "unexpected load-game offer";
      return TLoadGameChoice::Forfeit;
    }
    const auto a = LoadGameAnswers.front();
    LoadGameAnswers.pop_front();
    return a;
  }

  void LetPendingEventsRun() override {}
  void RestoreCursor() override {}
  void RefreshCaption() override {}
  void SetBounds(const TWindowBounds& b) override { CurrentBounds = b; }
  TWindowBounds Bounds() const override { return CurrentBounds; }
  void ApplyColours(const TConfigRec&) override {}
  void ShowSeatLabels(const std::string&, const std::string&, const std::string&, const std::string&,
                      bool) override {}
  void SetCompactLayout(bool) override {}
  void ShowCardBacks(int, bool) override {}
  bool ShowTip() override { return true; }
};

std::vector<TConfigRec> ReadRecords(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<TConfigRec> records;
  TRecordBytes b;
  while (in.read(reinterpret_cast<char*>(b.data()), b.size())) records.push_back(DecodeConfig(b));
  return records;
}

void WriteRecords(const fs::path& path, const std::vector<TConfigRec>& records) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const auto& r : records) {
    const auto b = EncodeConfig(r);
    out.write(reinterpret_cast<const char*>(b.data()), b.size());
  }
}

TConfigRec Profile(const std::string& name) {
  TConfigRec r;
  r.PlayerName = name;
  r.ShowBeginBid = true;  // the bidding waits for "Begin Bidding ..."
  return r;
}

// One run of the program over the folder.
struct TRun {
  explicit TRun(const fs::path& dir) : profiles(view, dir), game(profiles.Config, view, profiles) {}
  TStartupView view;
  TProfiles profiles;
  TGame game;
  TStartup startup{game, profiles, view, view, view};

  // Creation and the ticks the timer asks for.
  void Start() {
    MainFormCreate(startup);
    RunTimer();
  }
  void RunTimer() {
    while (!view.Armed.empty()) {
      const int step = view.Armed.front();
      view.Armed.erase(view.Armed.begin());
      StartupTick(startup, step);
    }
  }
  TConfigRec Stored(const std::string& name) const {
    for (const auto& r : ReadRecords(profiles.FilePath()))
      if (!r.Deleted && r.PlayerName.Str() == name) return r;
    ADD_FAILURE() << "no record " << name;
    return {};
  }
};

class Startup : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "velmoran-startup-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path File() const { return dir / kConfigFileName; }
  fs::path dir;
};

TEST_F(Startup, CreationInitialisesTheEngineAndArmsTheConfiguration) {
  TRun run(dir);
  run.game.State.Dealer = kWest;
  run.game.State.RequestedGameNumber = 5;
  run.game.State.CurrentWins = 3;
  run.game.State.Memory.SuitRotation = {{kSpades, kSpades, kSpades, kSpades}};
  MainFormCreate(run.startup);
  const TGameState& g = run.game.State;
  EXPECT_EQ(g.Dealer, kSouth);
  EXPECT_EQ(g.RequestedGameNumber, 0);
  EXPECT_EQ(g.CurrentWins, 0);
  EXPECT_FALSE(g.LastTrickValid);
  EXPECT_EQ(g.Memory.SuitRotation, (TArray<TSuit, 0, 3>{{kDiamonds, kClubs, kHearts, kSpades}}));
  EXPECT_EQ(run.view.Armed, std::vector<int>{kStepLoadConfiguration});
}

TEST_F(Startup, FirstStartWaitsForNewGame) {
  TRun run(dir);
  run.Start();
  EXPECT_FALSE(run.game.State.GameInProgress());
  EXPECT_EQ(run.view.PlayerDialogs, 1);
  EXPECT_EQ(ReadRecords(File()).size(), 1u);
}

TEST_F(Startup, NewAtStartBeginsAGame) {
  TConfigRec south = Profile("South");
  south.NewAtStart = true;
  WriteRecords(File(), {south});
  TRun run(dir);
  run.Start();
  EXPECT_TRUE(run.game.State.GameInProgress());
  EXPECT_EQ(run.game.State.HandsDealt, 1);
  EXPECT_TRUE(run.game.Table.Visible(TControl::BBeginBid));
}

TEST_F(Startup, SavedAtExitThenTakenUpAtTheNextStart) {
  TConfigRec south = Profile("South");
  south.NewAtStart = true;
  WriteRecords(File(), {south});
  THand dealt;
  int32_t number = 0;
  {
    TRun run(dir);
    run.Start();
    dealt = run.game.State.Hands[kSouth];
    number = run.game.State.GameNumber;
    run.game.State.ScoreNS = 120;
    run.game.State.ScoreEW = 85;
    run.view.SaveOrForfeitAnswers = {TSaveOrForfeit::Save};
    EXPECT_TRUE(MainFormClose(run.startup));
    const TConfigRec stored = run.Stored("South");
    EXPECT_TRUE(stored.GameSaved);
    EXPECT_EQ(stored.SavedGameNumber, number);
    EXPECT_EQ(stored.SavedHandsDealt, 1);
    EXPECT_EQ(stored.SavedScoreNS, 120);
    EXPECT_EQ(stored.SavedScoreEW, 85);
    EXPECT_EQ(stored.WinWidth, 800);
    EXPECT_EQ(stored.WinLeft, 30);
  }
  TRun next(dir);
  next.view.LoadGameAnswers = {TLoadGameChoice::Load};
  next.Start();
  const TGameState& g = next.game.State;
  EXPECT_TRUE(g.GameInProgress());
  EXPECT_EQ(g.GameNumber, number);
  EXPECT_EQ(g.HandsDealt, 1);
  EXPECT_EQ(g.ScoreNS, 120);
  EXPECT_EQ(g.ScoreEW, 85);
  EXPECT_EQ(g.Hands[kSouth], dealt);
  EXPECT_EQ(next.game.Table.Text(TControl::LShowScoreNS), "120");
  EXPECT_EQ(next.game.Table.Text(TControl::LDealer), "Dealer: " + SeatName(next.game.Config, g.Dealer));
  EXPECT_TRUE(next.game.Table.Visible(TControl::BBeginBid));
  const TConfigRec stored = next.Stored("South");
  EXPECT_FALSE(stored.GameSaved);
  EXPECT_EQ(stored.SavedScoreNS, 0);
}

TEST_F(Startup, ALaterHandOfASavedGameIsDealtAgain) {
  TConfigRec south = Profile("South");
  south.GameSaved = true;
  south.SavedGameNumber = 1234;
  south.SavedHandsDealt = 3;
  south.SavedScoreNS = 120;
  south.SavedScoreEW = 85;
  WriteRecords(File(), {south});
  TRun run(dir);
  run.view.LoadGameAnswers = {TLoadGameChoice::Load};
  run.Start();
  EXPECT_EQ(run.game.State.GameNumber, 1234);
  EXPECT_EQ(run.game.State.HandsDealt, 3);
  EXPECT_EQ(run.game.Table.Text(TControl::LShowScoreEW), "85");
}

TEST_F(Startup, CancelledExitKeepsTheGameButWritesTheGeometry) {
  TConfigRec south = Profile("South");
  south.NewAtStart = true;
  WriteRecords(File(), {south});
  TRun run(dir);
  run.Start();
  run.view.SaveOrForfeitAnswers = {TSaveOrForfeit::Cancel};
  run.view.CurrentBounds = {5, 6, 700, 500};
  EXPECT_FALSE(MainFormClose(run.startup));
  EXPECT_TRUE(run.game.State.GameInProgress());
  const TConfigRec stored = run.Stored("South");
  EXPECT_FALSE(stored.GameSaved);
  EXPECT_EQ(stored.GamesPlayed, 0);
  EXPECT_EQ(stored.WinHeight, 500);
  EXPECT_EQ(stored.WinTop, 6);
}

TEST_F(Startup, ForfeitAtExitCountsTheGameWithItsScores) {
  TConfigRec south = Profile("South");
  south.NewAtStart = true;
  WriteRecords(File(), {south});
  TRun run(dir);
  run.Start();
  run.game.State.ScoreNS = 200;
  run.game.State.ScoreEW = 150;
  run.view.SaveOrForfeitAnswers = {TSaveOrForfeit::Forfeit};
  EXPECT_TRUE(MainFormClose(run.startup));
  const TConfigRec stored = run.Stored("South");
  EXPECT_EQ(stored.GamesPlayed, 1);
  EXPECT_EQ(stored.GamesLost, 1);
  EXPECT_EQ(stored.CumulNS, 200);
  EXPECT_EQ(stored.CumulEW, 150);
}

TEST_F(Startup, ChangePlayerSavesForTheOldPlayerAndForfeitsNothingExtraForTheNew) {
  TConfigRec south = Profile("South");
  south.NewAtStart = true;
  TConfigRec ann = Profile("Ann");
  ann.GameSaved = true;
  ann.SavedGameNumber = 77;
  ann.SavedHandsDealt = 2;
  ann.CumulNS = 1000;
  WriteRecords(File(), {south, ann});
  TRun run(dir);
  run.Start();
  run.game.State.ScoreNS = 300;

  run.view.SaveOrForfeitAnswers = {TSaveOrForfeit::Cancel};
  ChangePlayer1Click(run.startup);
  EXPECT_TRUE(run.view.Armed.empty());
  EXPECT_TRUE(run.game.State.GameInProgress());

  run.view.SaveOrForfeitAnswers = {TSaveOrForfeit::Save};
  ChangePlayer1Click(run.startup);
  EXPECT_FALSE(run.game.State.GameInProgress());
  EXPECT_FALSE(run.game.Table.Visible(TControl::MhCardDeck1));
  EXPECT_EQ(run.view.Armed, std::vector<int>{kStepLoadConfiguration});
  EXPECT_TRUE(run.Stored("South").GameSaved);
  EXPECT_EQ(run.Stored("South").SavedScoreNS, 300);

  // Ann declines her saved game: one more loss, and the engine's 300 (the
  // other player's game) is not added to her points.
  run.view.PlayerToChoose = "Ann";
  run.view.LoadGameAnswers = {TLoadGameChoice::Forfeit};
  run.RunTimer();
  EXPECT_EQ(run.view.PlayerDialogs, 2);
  const TConfigRec stored = run.Stored("Ann");
  EXPECT_FALSE(stored.GameSaved);
  EXPECT_EQ(stored.GamesLost, 1);
  EXPECT_EQ(stored.CumulNS, 1000);
  EXPECT_FALSE(run.game.State.GameInProgress());
}

}  // namespace
