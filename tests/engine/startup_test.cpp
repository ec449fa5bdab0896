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
#include "engine/auto_play.h"
#include "engine/bidding.h"
#include "engine/fake_view_fixture.h"
#include "engine/meld_phase.h"
#include "engine/profile_commands.h"
#include "engine/scoring.h"
#include "engine/trick_play.h"

namespace {

namespace fs = std::filesystem;

// The engine's scripted window, with the profile dialogs, the window steps
// of loading a profile and the start-up timer.
class TStartupView : public TFakeView, public TProfileView, public TProfileWindow, public TStartupTimer {
 public:
  // Arm only queues the step. Nothing runs until RunTimer drains the list, so a test can stop
  // between creation and the loading of the profile and look at what is pending.
  std::vector<int> Armed;
  std::string PlayerToChoose;  // empty: OK with the name shown
  int PlayerDialogs = 0;
  std::deque<TLoadGameChoice> LoadGameAnswers;
  std::deque<TSaveOrForfeit> SaveOrForfeitAnswers;
  // The order is left, top, width, height: {5, 6, 700, 500} is stored as WinTop 6 and WinHeight
  // 500. Tests change it just before a save or a close to see that the geometry of that moment
  // reaches the file.
  TWindowBounds CurrentBounds{30, 40, 800, 600};
  // Run in the middle of an operation: at a repaint, in the score box.
  std::function<void()> AtRepaint;
  // Runs inside ShowScore, so the ScoreHand that opened the box has not returned yet and the state
  // is as it stands between two hands.
  std::function<void()> InScoreBox;

  void Arm(int step) override { Armed.push_back(step); }
  void Repaint() override {
    // The base class does its own part before the hook runs, because the hook may start a save of
    // its own in the middle of the operation.
    TFakeView::Repaint();
    if (AtRepaint) AtRepaint();
  }
  void ShowScore(const TScoreBoxIn& in) override {
    TFakeView::ShowScore(in);
    if (InScoreBox) InScoreBox();
  }

  void ShowPlayerDialog(TPlayerDialog& dialog) override {
    ++PlayerDialogs;
    // The dialog is driven through its own handlers in the order a user would cause them:
    // activation, a click on a list row if a name was scripted, then the close. The close has to
    // be accepted, or the test fails.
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
    // A question nobody scripted fails the test, but an answer is still returned, so the run goes
    // on to its other checks. Without this test the front() below would read from an empty deque,
    // which is undefined.
    if (SaveOrForfeitAnswers.empty()) {
      ADD_FAILURE() << "unexpected save-or-forfeit question";
      return TSaveOrForfeit::Cancel;
    }
    const auto a = SaveOrForfeitAnswers.front();
    SaveOrForfeitAnswers.pop_front();
    return a;
  }
  TLoadGameChoice ShowLoadGameDialog() override {
    // The same guard as for the save-or-forfeit question. A start that finds no saved game must
    // not get here, and a test that expects the offer has to queue one answer for each.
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

// Reads whole records of the size of TRecordBytes until one read falls short, so an incomplete
// tail is dropped, and a file that does not exist gives an empty list. Records marked deleted are
// returned too; Stored filters them out.
std::vector<TConfigRec> ReadRecords(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<TConfigRec> records;
  TRecordBytes b;
  while (in.read(reinterpret_cast<char*>(b.data()), b.size())) records.push_back(DecodeConfig(b));
  return records;
}

// Replaces the whole file with these records in the order given. Both helpers open it in binary
// mode, so no byte of a record is translated as a line end.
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
  // Members are built in the order they are declared, not in the order written here: the view,
  // then the profiles that use it, then the game that uses both, and startup last. Moving a
  // declaration would hand out a reference to something not yet built.
  explicit TRun(const fs::path& dir) : profiles(view, dir), game(profiles.Config, view, profiles) {}
  TStartupView view;
  TProfiles profiles;
  TGame game;
  // The one view is passed three times because it plays three separate parts here, one for each
  // interface it implements beside the engine's own window.
  TStartup startup{game, profiles, view, view, view};

  // Creation and the ticks the timer asks for.
  void Start() {
    MainFormCreate(startup);
    RunTimer();
  }
  void RunTimer() {
    while (!view.Armed.empty()) {
      // The step is copied and taken off the list before the tick runs, since a tick may arm a
      // further step and so push onto the same vector. The loop follows such a chain until no step
      // is left.
      const int step = view.Armed.front();
      view.Armed.erase(view.Armed.begin());
      StartupTick(startup, step);
    }
  }
  // Plays on, the computer choosing for South and South passing, until the
  // table shows "Score ..." for the hand.
  void PlayToScoreButton() {
    game.ComputerSouth = true;
    TTableModel& t = game.Table;
    // The bound turns a table that never reaches the score button into a failed assertion below
    // instead of a hang. Each pass answers the one thing the table waits for and then looks again.
    for (int step = 0; step < 2000 && !t.Visible(TControl::BScore); ++step) {
      if (t.Visible(TControl::GBDoBid)) {
        t.SetText(TControl::LBid, kPassText);
        BidOK(game);
      } else if (t.Visible(TControl::BBeginBid)) {
        BeginBidding(game);
      } else if (t.Visible(TControl::BPlay)) {
        StartPlay(game);
      } else if (game.State.WaitNextTrick()) {
        NextTrick(game);
      } else if (game.State.SouthToPlay()) {
        PlayNext(game);
      } else {
        // FAIL leaves this helper but not the test that called it, so the caller's next assertion
        // is what ends that test.
        FAIL() << "the table waits for nothing";
      }
    }
    ASSERT_TRUE(t.Visible(TControl::BScore));
  }
  // Reads the file afresh at each call, so it tells what is on disk and not what the profile in
  // memory holds; several tests depend on the two being different. A missing name is reported as a
  // failure and yields a default record.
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
    // mkdtemp writes the unique name over the X's in the string it is given, so dir can be set
    // only after the call. If it fails, the assertion in SetUp keeps the test body from running.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path File() const { return dir / kConfigFileName; }
  fs::path dir;
};

TEST_F(Startup, CreationInitialisesTheEngineAndArmsTheConfiguration) {
  TRun run(dir);
  // The state is filled with values that differ from the expected ones, so the checks below show
  // that creation resets them and does not merely find them right.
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
  // RunTimer is not called here: creation by itself arms exactly one step and leaves the loading
  // to the timer.
  EXPECT_EQ(run.view.Armed, std::vector<int>{kStepLoadConfiguration});
}

TEST_F(Startup, FirstStartWaitsForNewGame) {
  // The folder is empty, so there is no profile file yet. The player dialog is accepted with the
  // name it shows, and that start writes the first record.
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
    // Copied before the close, as this is what the second run's hand is compared with once the
    // first run is gone.
    dealt = run.game.State.Hands[kSouth];
    number = run.game.State.GameNumber;
    // No trick is played, so the scores are set by hand. Two different values, neither of them
    // zero, would show a side being mixed up or a score being lost on the way through the file.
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
  // A second run over the same folder shares nothing with the first but the file, so whatever
  // matches below has come through the record.
  TRun next(dir);
  next.view.LoadGameAnswers = {TLoadGameChoice::Load};
  next.Start();
  const TGameState& g = next.game.State;
  EXPECT_TRUE(g.GameInProgress());
  EXPECT_EQ(g.GameNumber, number);
  EXPECT_EQ(g.HandsDealt, 1);
  EXPECT_EQ(g.ScoreNS, 120);
  EXPECT_EQ(g.ScoreEW, 85);
  // The same cards come back because a deal follows from the game number and the number of the
  // hand within the game.
  EXPECT_EQ(g.Hands[kSouth], dealt);
  EXPECT_EQ(next.game.Table.Text(TControl::LShowScoreNS), "120");
  EXPECT_EQ(next.game.Table.Text(TControl::LDealer), "Dealer: " + SeatName(next.game.Config, g.Dealer));
  EXPECT_TRUE(next.game.Table.Visible(TControl::BBeginBid));
  const TConfigRec stored = next.Stored("South");
  // Taking the game up removes it from the file at once, scores included, so a later start cannot
  // offer the same game a second time.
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
  // The count stays 3 and does not go to 4: the saved number names the hand that was in progress,
  // and that hand is dealt again.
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
  // False means that the window has to stay open. The geometry is written all the same, while the
  // game is neither saved nor counted.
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
  // A forfeit is a loss whatever the score: North-South lead 200 to 150 here, and the game still
  // goes down as lost, with both scores added to the totals.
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

  // A cancelled change of player leaves everything as it was: no step is armed and the game goes
  // on, so the same click can be made again below.
  run.view.SaveOrForfeitAnswers = {TSaveOrForfeit::Cancel};
  ChangePlayer1Click(run.startup);
  EXPECT_TRUE(run.view.Armed.empty());
  EXPECT_TRUE(run.game.State.GameInProgress());

  run.view.SaveOrForfeitAnswers = {TSaveOrForfeit::Save};
  ChangePlayer1Click(run.startup);
  EXPECT_FALSE(run.game.State.GameInProgress());
  EXPECT_FALSE(run.game.Table.Visible(TControl::MhCardDeck1));
  // The table is cleared first and the same step is armed as at creation, so the new player's
  // profile is loaded by the path an ordinary start takes.
  EXPECT_EQ(run.view.Armed, std::vector<int>{kStepLoadConfiguration});
  EXPECT_TRUE(run.Stored("South").GameSaved);
  EXPECT_EQ(run.Stored("South").SavedScoreNS, 300);

  // Ann declines her saved game: one more loss, and the engine's 300 (the
  // other player's game) is not added to her points.
  run.view.PlayerToChoose = "Ann";
  run.view.LoadGameAnswers = {TLoadGameChoice::Forfeit};
  // The change of player has only armed the step; the second player dialog and the load-game offer
  // come up while this runs.
  run.RunTimer();
  EXPECT_EQ(run.view.PlayerDialogs, 2);
  const TConfigRec stored = run.Stored("Ann");
  EXPECT_FALSE(stored.GameSaved);
  EXPECT_EQ(stored.GamesLost, 1);
  // Ann's total was given a value of its own so that a wrong addition would show: with South's 300
  // added it would read 1300.
  EXPECT_EQ(stored.CumulNS, 1000);
  EXPECT_FALSE(run.game.State.GameInProgress());
}

// A record for South with a game waiting to be taken up. ShowBeginBid comes from Profile, so a
// game loaded from it rests at the begin-bidding button until the test goes on.
TConfigRec SavedAt(int32_t number, int16_t hands, int32_t ns, int32_t ew) {
  TConfigRec south = Profile("South");
  south.ConfirmPass = false;
  south.GameSaved = true;
  south.SavedGameNumber = number;
  south.SavedHandsDealt = hands;
  south.SavedScoreNS = ns;
  south.SavedScoreEW = ew;
  return south;
}

void ExpectSaved(const TConfigRec& stored, int32_t number, int16_t hands, int32_t ns, int32_t ew) {
  EXPECT_TRUE(stored.GameSaved);
  EXPECT_EQ(stored.SavedGameNumber, number);
  EXPECT_EQ(stored.SavedHandsDealt, hands);
  EXPECT_EQ(stored.SavedScoreNS, ns);
  EXPECT_EQ(stored.SavedScoreEW, ew);
}

// The end of the session keeps the game as "Save" at exit would, asks
// nothing (the scripted window fails the test on any question), and the
// next start deals the same hand again.
TEST_F(Startup, SessionEndKeepsTheGameInProgressWithoutAsking) {
  WriteRecords(File(), {SavedAt(1234, 3, 120, 85)});
  THand dealt;
  {
    TRun run(dir);
    run.view.LoadGameAnswers = {TLoadGameChoice::Load};
    run.Start();
    ASSERT_TRUE(run.game.State.GameInProgress());
    dealt = run.game.State.Hands[kSouth];
    EXPECT_FALSE(run.Stored("South").GameSaved);  // taken out when it was taken up
    // The bidding is opened so that the session ends in the middle of a hand. That hand has scored
    // nothing yet, so the save must still say hand 3 with 120 and 85.
    BeginBidding(run.game);
    run.view.CurrentBounds = {7, 8, 900, 700};
    SessionEndSave(run.startup);
    const TConfigRec stored = run.Stored("South");
    ExpectSaved(stored, 1234, 3, 120, 85);
    EXPECT_EQ(stored.WinWidth, 900);
    EXPECT_EQ(stored.WinTop, 8);
    // Keeping the game for later is not the end of it, so the number of games played does not
    // move.
    EXPECT_EQ(stored.GamesPlayed, 0);
  }
  TRun next(dir);
  next.view.LoadGameAnswers = {TLoadGameChoice::Load};
  next.Start();
  EXPECT_EQ(next.game.State.HandsDealt, 3);
  EXPECT_EQ(next.game.State.ScoreNS, 120);
  EXPECT_EQ(next.game.State.Hands[kSouth], dealt);
}

// Mid-operation moments where the state's own count and scores disagree: a
// save there keeps what a restore can deal again without counting a hand
// twice or losing one.
TEST_F(Startup, SessionEndInTheScoreBoxKeepsTheNextHandWithTheNewScores) {
  WriteRecords(File(), {SavedAt(1234, 3, 120, 85)});
  TRun run(dir);
  run.view.LoadGameAnswers = {TLoadGameChoice::Load};
  run.Start();
  run.PlayToScoreButton();
  int32_t ns = 0, ew = 0;
  // Called from within ScoreHand, when the points of hand 3 are already in the scores and the next
  // hand is not yet dealt. Saving hand 3 with these scores would have it played and counted twice,
  // so the record has to say hand 4.
  run.view.InScoreBox = [&] {
    ns = run.game.State.ScoreNS;
    ew = run.game.State.ScoreEW;
    SessionEndSave(run.startup);
  };
  // The test needs a game that goes on after this hand; had the hand ended it, there would be no
  // fourth hand to save.
  ASSERT_EQ(ScoreHand(run.game), THandResult::Continue);
  EXPECT_NE(ns + ew, 120 + 85) << "the hand scored nothing";
  ExpectSaved(run.Stored("South"), 1234, 4, ns, ew);
  // The hand the score box's OK dealt is the one the saved game deals again.
  ASSERT_EQ(run.game.State.HandsDealt, 4);
  const THand fourth = run.game.State.Hands[kSouth];
  TRun next(dir);
  next.view.LoadGameAnswers = {TLoadGameChoice::Load};
  next.Start();
  EXPECT_EQ(next.game.State.HandsDealt, 4);
  EXPECT_EQ(next.game.State.ScoreNS, ns);
  EXPECT_EQ(next.game.State.ScoreEW, ew);
  EXPECT_EQ(next.game.State.Hands[kSouth], fourth);
}

TEST_F(Startup, SessionEndWhileASavedGameIsDealtAgainKeepsThatGame) {
  WriteRecords(File(), {SavedAt(1234, 3, 120, 85)});
  TRun run(dir);
  run.view.LoadGameAnswers = {TLoadGameChoice::Load};
  int saves = 0;
  run.view.AtRepaint = [&] {
    // The first repaint of the deal, with the count still below the hand.
    if (saves > 0 || !run.game.State.GameInProgress() || run.game.State.HandsDealt >= 3) return;
    ++saves;
    SessionEndSave(run.startup);
  };
  run.Start();
  // Without this the test could pass on the record as it was written at the top, had no repaint
  // met the condition.
  ASSERT_EQ(saves, 1);
  ExpectSaved(run.Stored("South"), 1234, 3, 120, 85);
}

TEST_F(Startup, SessionEndWhileANewGameIsDealtKeepsItsFirstHand) {
  TConfigRec south = Profile("South");
  south.NewAtStart = true;
  WriteRecords(File(), {south});
  TRun run(dir);
  int saves = 0;
  run.view.AtRepaint = [&] {
    // The same moment in a new game, where the count is still 0. The record must say hand 1, as a
    // 0 would name no hand to deal again.
    if (saves > 0 || !run.game.State.GameInProgress() || run.game.State.HandsDealt >= 1) return;
    ++saves;
    SessionEndSave(run.startup);
  };
  run.Start();
  ASSERT_EQ(saves, 1);
  // The game number is taken from the state because a new game gets its number during the start
  // and the test does not choose it.
  ExpectSaved(run.Stored("South"), run.game.State.GameNumber, 1, 0, 0);
}

TEST_F(Startup, SessionEndWithoutAGameKeepsTheSavedOneAndWritesTheGeometry) {
  WriteRecords(File(), {SavedAt(1234, 3, 120, 85)});
  TRun run(dir);
  run.view.LoadGameAnswers = {TLoadGameChoice::Load};
  MainFormCreate(run.startup);
  // The load-game question is still open: nothing has been taken up.
  run.view.Armed.clear();
  run.profiles.LoadConfigFile();
  ASSERT_TRUE(run.profiles.GetConfigFor("South", false));
  run.view.CurrentBounds = {1, 2, 640, 480};
  SessionEndSave(run.startup);
  const TConfigRec stored = run.Stored("South");
  // With no game in progress there is nothing to put in the saved fields, so the save must leave
  // the waiting game as it is and change the geometry alone.
  ExpectSaved(stored, 1234, 3, 120, 85);
  EXPECT_EQ(stored.WinHeight, 480);
  EXPECT_EQ(stored.GamesPlayed, 0);
}

// The session manager's request may be followed by more play: the file
// keeps the game meanwhile, but the next write is of the game going on.
TEST_F(Startup, CommittedSessionDataKeepsTheGameOnDiskAndPlayGoesOn) {
  WriteRecords(File(), {SavedAt(1234, 3, 120, 85)});
  TRun run(dir);
  run.view.LoadGameAnswers = {TLoadGameChoice::Load};
  run.Start();
  CommitSessionData(run.startup);
  ExpectSaved(run.Stored("South"), 1234, 3, 120, 85);
  EXPECT_TRUE(run.game.State.GameInProgress());
  // The file says saved while the profile in memory says not saved. That is why the plain
  // WriteConfig below, which writes the profile from memory, takes the saved game out of the file
  // again.
  EXPECT_FALSE(run.game.Config.GameSaved);
  run.profiles.WriteConfig();
  EXPECT_FALSE(run.Stored("South").GameSaved);
  // Exit asks as always.
  run.view.SaveOrForfeitAnswers = {TSaveOrForfeit::Forfeit};
  EXPECT_TRUE(MainFormClose(run.startup));
  EXPECT_FALSE(run.Stored("South").GameSaved);
  EXPECT_EQ(run.Stored("South").GamesLost, 1);
}

// Stopped or closed before the profile is loaded (the first second of a
// start), the program has nothing of a player's to write: the file stays as
// it was, not overwritten by a blank record of the same name.
TEST_F(Startup, AnEndBeforeTheProfileIsLoadedLeavesTheFileAlone) {
  // Three ways to end go through the same checks. Each gets a freshly written file and its own
  // run, so none can profit from what the one before left behind. No answer is scripted, so a
  // question from any of them fails the test.
  const std::function<void(TStartup&)> ends[] = {SessionEndSave, CommitSessionData,
                                                 [](TStartup& s) { EXPECT_TRUE(MainFormClose(s)); }};
  for (const auto& end : ends) {
    TConfigRec south = SavedAt(1234, 3, 120, 85);
    south.GamesPlayed = 9;
    WriteRecords(File(), {south});
    TRun run(dir);
    // Creation alone: the step that would load the profile stays in the armed list and is never
    // run.
    MainFormCreate(run.startup);
    end(run.startup);
    const std::vector<TConfigRec> records = ReadRecords(File());
    // Fatal on purpose, because the first record is indexed below.
    ASSERT_EQ(records.size(), 1u);
    ExpectSaved(records[0], 1234, 3, 120, 85);
    EXPECT_EQ(records[0].GamesPlayed, 9);
  }
}

}  // namespace
