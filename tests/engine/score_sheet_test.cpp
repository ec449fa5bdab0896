// The score sheet: a row for each hand of the game, filled from the
// notifications as the hand goes and matching the score box once scored;
// kept as text beside a saved game and taken back only for that game.

#include "engine/score_sheet.h"

#include <gtest/gtest.h>

#include "engine/auto_play.h"
#include "engine/bidding.h"
#include "engine/dealing.h"
#include "engine/fake_view_fixture.h"
#include "engine/hand_cycle.h"
#include "engine/hand_record.h"
#include "engine/hand_start.h"
#include "engine/meld_phase.h"
#include "engine/score_explanation.h"
#include "engine/scoring.h"
#include "engine/trick_play.h"

namespace {

class ScoreSheetTest : public GameTest {
 protected:
  ScoreSheetTest() {
    Game.ComputerSouth = true;
    Config.ConfirmPass = false;
    Game.Listeners.push_back(&Sheet);
  }

  // Plays on until `hands` more hands are scored or the game ends.
  void PlayHands(int hands) {
    const std::size_t target = View.ScoreBoxes.size() + static_cast<std::size_t>(hands);
    for (int step = 0; step < 20000 && G.GameInProgress() && View.ScoreBoxes.size() < target; ++step) {
      TTableModel& t = Game.Table;
      if (t.Visible(TControl::GBDoBid)) {
        TypeBid(Game, std::nullopt);
        BidOK(Game);
      } else if (t.Visible(TControl::BBeginBid)) {
        BeginBidding(Game);
      } else if (t.Visible(TControl::BPlay)) {
        StartPlay(Game);
      } else if (G.WaitNextTrick()) {
        NextTrick(Game);
      } else if (G.SouthToPlay()) {
        PlayNext(Game);
      } else if (t.Visible(TControl::BScore)) {
        ScoreHand(Game);
      } else {
        FAIL() << "the table waits for nothing";
      }
    }
  }

  void StartGame(int32_t number) {
    G.RequestedGameNumber = number;
    NewGame(Game);
  }

  // As the start-up restores a saved game: dealt again up to its hand.
  static void Restore(TGame& game, int32_t number, int32_t hands, int32_t ns, int32_t ew) {
    TGameState& g = game.State;
    g.GameNumber = number;
    g.ScoreNS = ns;
    g.ScoreEW = ew;
    g.Phase = TPhase::Dealt;
    ResetGameTable(game);
    StartHand(game, [&](const TDealHooks& hooks) { RedealSavedGame(g, game.Config, number, hands, hooks); });
  }

  TScoreSheet Sheet;
};

// Every scored row says what its score box said; hands count up from 1 with
// the deal passing round the table; the running scores are the game's.
TEST_F(ScoreSheetTest, EachHandsRowAgreesWithItsScoreBox) {
  for (bool byTens : {false, true}) {
    SCOPED_TRACE(byTens ? "by tens" : "by ones");
    ResetConfig(Config);
    Config.ConfirmPass = false;
    if (byTens) {
      Config.BidByTens = true;
      Config.MinimumBid = 5;
      Config.CountersToSave = Config.CountersForMeld = 200;
      Config.LastTrickPoints = 20;
      Config.ScoreToWin = 3500;
    }
    View.ClearRecord();
    StartGame(byTens ? 512 : 511);
    PlayHands(1000);
    ASSERT_FALSE(G.GameInProgress());
    const std::vector<TScoreSheetRow>& rows = Sheet.Rows();
    ASSERT_EQ(rows.size(), View.ScoreBoxes.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE(i + 1);
      const TScoreSheetRow& r = rows[i];
      const TScoreBoxIn& box = View.ScoreBoxes[i];
      EXPECT_FALSE(r.Carried);
      EXPECT_TRUE(r.Scored);
      EXPECT_EQ(r.Hand, static_cast<int32_t>(i + 1));
      if (i > 0) {
        EXPECT_EQ(r.Dealer, NextSeat(rows[i - 1].Dealer));
      }
      EXPECT_GE(r.Bidder, 1);
      EXPECT_GE(r.Contract, byTens ? 50 : Config.MinimumBid);
      EXPECT_EQ(std::to_string(r.MeldNS), box.MeldNS);
      EXPECT_EQ(std::to_string(r.MeldEW), box.MeldEW);
      EXPECT_EQ(std::to_string(r.CountersNS), box.CtrsNS);
      EXPECT_EQ(std::to_string(r.CountersEW), box.CtrsEW);
      EXPECT_EQ(std::to_string(r.ScoreNS), box.TotNS);
      EXPECT_EQ(std::to_string(r.ScoreEW), box.TotEW);
      EXPECT_EQ(r.Set, !box.SetMessage.empty());
    }
    EXPECT_EQ(rows.back().ScoreNS, G.ScoreNS);
    EXPECT_FALSE(Sheet.Result().empty());
  }
}

// The first line of the score box's explanation of each scored hand, the
// bidders', as the hand's record gives it.
class TBiddersLines : public TGameListener {
 public:
  void OnGameEvent(const TGameEvent& event) override {
    recorder_.OnGameEvent(event);
    if (event.Kind == TGameEventKind::HandScored && recorder_.LastFinished())
      Lines.push_back(ScoreExplanation(*recorder_.LastFinished()).front());
  }
  std::vector<std::string> Lines;

 private:
  THandRecorder recorder_;
};

// Each row says how its bid went as the score box's explanation does: made,
// set by the sum, or short of the counters or the meld the bid needs.
TEST_F(ScoreSheetTest, EachRowSaysWhetherTheBidWasMadeSetOrShort) {
  int seen[4] = {};
  for (const auto& [game, countersToSave] : {std::pair{611, 20}, {612, 20}, {613, 20}, {614, 30}}) {
    SCOPED_TRACE(game);
    ResetConfig(Config);
    Config.ConfirmPass = false;
    Config.CountersToSave = countersToSave;
    TBiddersLines why;
    Game.Listeners.push_back(&why);
    View.ClearRecord();
    StartGame(game);
    PlayHands(1000);
    Game.Listeners.pop_back();
    const std::vector<TScoreSheetRow>& rows = Sheet.Rows();
    ASSERT_EQ(rows.size(), why.Lines.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const std::string& line = why.Lines[i];
      SCOPED_TRACE(line);
      const bool made = line.find(" made ") != std::string::npos;
      const bool isShort = line.find(" needed: ") != std::string::npos ||
                           line.find("short of the minimum") != std::string::npos;
      const TBidOutcome expected = made ? TBidOutcome::Made : isShort ? TBidOutcome::Short : TBidOutcome::Set;
      EXPECT_EQ(rows[i].Outcome, expected);
      EXPECT_EQ(rows[i].Set, !made);
      ++seen[static_cast<int>(rows[i].Outcome)];
    }
  }
  EXPECT_GT(seen[static_cast<int>(TBidOutcome::Made)], 0);
  EXPECT_GT(seen[static_cast<int>(TBidOutcome::Set)], 0);
  EXPECT_GT(seen[static_cast<int>(TBidOutcome::Short)], 0);
}

TEST_F(ScoreSheetTest, TheHandInPlayHasItsRowBeforeItIsScored) {
  Config.ShowBeginBid = true;
  StartGame(600);
  ASSERT_EQ(Sheet.Rows().size(), 1u);
  EXPECT_EQ(Sheet.Rows()[0].Dealer, G.Dealer);
  EXPECT_EQ(Sheet.Rows()[0].Bidder, 0);
  EXPECT_FALSE(Sheet.Rows()[0].Scored);
  BeginBidding(Game);
  while (Game.Table.Visible(TControl::GBDoBid)) {
    TypeBid(Game, std::nullopt);
    BidOK(Game);
  }
  ASSERT_EQ(G.Phase, TPhase::MeldView) << "the bid is not lost in this game";
  const TScoreSheetRow& r = Sheet.Rows()[0];
  EXPECT_EQ(r.Bidder, G.Bidder);
  EXPECT_EQ(r.Contract, G.Contract);
  EXPECT_EQ(r.Trump, G.Trump);
  EXPECT_FALSE(r.Scored);
  // A new game starts a new sheet.
  StartGame(601);
  ASSERT_EQ(Sheet.Rows().size(), 1u);
  EXPECT_EQ(Sheet.GameNumber(), 601);
}

// A game saved at hand 4 and dealt again: the kept rows come back when they
// are that game's up to the saved hand; otherwise the sheet begins at the
// restore with the restored scores.
TEST_F(ScoreSheetTest, ARestoredGameTakesBackOnlyItsOwnRows) {
  StartGame(700);
  PlayHands(3);
  ASSERT_TRUE(G.GameInProgress());
  ASSERT_EQ(G.HandsDealt, 4);
  const std::string kept = Sheet.Serialized();
  const int32_t ns = G.ScoreNS, ew = G.ScoreEW;
  std::vector<TScoreSheetRow> scored(Sheet.Rows().begin(), Sheet.Rows().begin() + 3);

  struct TCase {
    const char* name;
    std::string stored;
    int32_t number, hands, ns, ew;
    bool takenBack;
  };
  const TCase cases[] = {
      {"its own rows", kept, 700, 4, ns, ew, true},
      {"nothing kept", "", 700, 4, ns, ew, false},
      {"another game's rows", kept, 701, 4, ns, ew, false},
      {"rows up to another hand", kept, 700, 5, ns, ew, false},
      {"other scores", kept, 700, 4, ns + 1, ew, false},
      {"not a sheet", "game x\nhand 1", 700, 4, ns, ew, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TFakeView view;
    TGame restored(Config, view, Store);
    TScoreSheet sheet;
    restored.Listeners.push_back(&sheet);
    sheet.Stored = [&c] { return c.stored; };
    Restore(restored, c.number, c.hands, c.ns, c.ew);
    const std::vector<TScoreSheetRow>& rows = sheet.Rows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back().Hand, c.hands);
    EXPECT_FALSE(rows.back().Scored);
    if (c.takenBack) {
      ASSERT_EQ(rows.size(), 4u);
      EXPECT_EQ(std::vector<TScoreSheetRow>(rows.begin(), rows.begin() + 3), scored);
    } else {
      ASSERT_EQ(rows.size(), 2u);
      EXPECT_TRUE(rows[0].Carried);
      EXPECT_EQ(rows[0].Hand, c.hands - 1);
      EXPECT_EQ(rows[0].ScoreNS, c.ns);
      EXPECT_EQ(rows[0].ScoreEW, c.ew);
    }
  }
}

// A sheet that began at a restore is kept and taken back in its turn.
TEST_F(ScoreSheetTest, ACarriedStartIsKeptToo) {
  Sheet.Stored = [] { return std::string(); };
  Restore(Game, 800, 3, 120, 80);
  PlayHands(2);
  ASSERT_TRUE(G.GameInProgress());
  int32_t number = 0;
  std::vector<TScoreSheetRow> rows;
  ASSERT_TRUE(TScoreSheet::Parse(Sheet.Serialized(), number, rows));
  EXPECT_EQ(number, 800);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_TRUE(rows[0].Carried);
  EXPECT_EQ(rows[0].ScoreNS, 120);
  EXPECT_EQ(std::vector<TScoreSheetRow>(Sheet.Rows().begin(), Sheet.Rows().begin() + 3), rows);
}

TEST(ScoreSheetParse, RefusesWhatIsNotOneGamesRows) {
  const char* bad[] = {
      "",
      "hand 1 1 2 50 3 0 20 10 30 20 50 30\n",                                         // no game line
      "game 5\nhand 2 1 2 50 3 0 20 10 30 20 50 30\n",                                 // not from hand 1
      "game 5\nhand 1 1 2 50 3 0 20 10 30 20 50 30\nhand 3 2 2 50 3 0 2 1 3 2 5 3\n",  // a gap
      "game 5\nhand 1 1 2 50 3 0 20 10 30 20 50\n",                                    // a field short
      "game 5\nhand 1 1 2 50 3 0 20 10 30 20 50 30 9\n",                               // no such outcome
      "game 5\nhand 1 1 2 50 3 0 20 10 30 20 50 30 1 1\n",                             // one too many
      "game 5\nhand 1 7 2 50 3 0 20 10 30 20 50 30\n",                                 // no such seat
      "game 5\nhand 1 1 2 50 9 0 20 10 30 20 50 30\n",                                 // no such suit
      "game 5\nhand 1 1 2 50 3 0 20 10 30 20 50 30\ncarried 2 5 5\n",                  // carried later
      "game 5\nscore 1\n",
  };
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    int32_t number = -1;
    std::vector<TScoreSheetRow> rows(1);
    EXPECT_FALSE(TScoreSheet::Parse(text, number, rows));
    EXPECT_EQ(number, -1);
    EXPECT_EQ(rows.size(), 1u);
  }
  int32_t number = 0;
  std::vector<TScoreSheetRow> rows;
  ASSERT_TRUE(
      TScoreSheet::Parse("game 5\ncarried 2 100 40\nhand 3 1 2 50 3 1 0 10 -50 38 100 88\n", number, rows));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(rows[1].Set);
  EXPECT_EQ(rows[1].CountersNS, -50);
  EXPECT_EQ(rows[1].Outcome, TBidOutcome::Unknown) << "kept before rows said how the bid went";
  ASSERT_TRUE(TScoreSheet::Parse("game 5\nhand 1 1 2 50 3 1 0 10 -50 38 100 88 3\n", number, rows));
  EXPECT_EQ(rows[0].Outcome, TBidOutcome::Short);
}

}  // namespace
