// The scores of a game for its graph, read off the score sheet: from nothing
// to the end of whole seeded games, one point a hand at the scores the game
// reached; and a game restored without its kept sheet starts at the scores
// it was restored with.

#include "engine/score_history.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/auto_play.h"
#include "engine/bidding.h"
#include "engine/dealing.h"
#include "engine/fake_view_fixture.h"
#include "engine/hand_cycle.h"
#include "engine/hand_start.h"
#include "engine/scoring.h"
#include "engine/trick_play.h"

namespace {

class ScoreHistoryTest : public GameTest {
 protected:
  ScoreHistoryTest() {
    Game.ComputerSouth = true;
    Game.StopBeforeScoring = true;
    Game.Listeners.push_back(&Sheet);
    Config.ConfirmPass = false;
  }
  TScoreSheet Sheet;
};

TEST_F(ScoreHistoryTest, WholeGamesFromNothingToTheEnd) {
  for (int32_t number : {7, 58, 901}) {
    SCOPED_TRACE("game " + std::to_string(number));
    Config.LastGameNumber = number - 1;
    Config.DealSequential = true;
    NewGame(Game);
    std::vector<TScorePoint> reached = {{0, 0, 0}};
    while (G.GameInProgress() && reached.size() < 200) {
      if (G.Phase == TPhase::Dealt) BeginBidding(Game);
      while (G.Phase == TPhase::Bidding) {
        ComputerTurn(Game, kSouth);
        ContinueBidding(Game);
      }
      if (G.Phase == TPhase::MeldView) StartPlay(Game);
      while (G.Phase == TPhase::TrickDone || G.Phase == TPhase::SouthToPlay)
        G.Phase == TPhase::TrickDone ? NextTrick(Game) : PlayNext(Game);
      const int32_t hand = G.HandsDealt;
      ScoreHand(Game);
      reached.push_back({hand, G.ScoreNS, G.ScoreEW});
      const TScoreHistory scores = ScoreHistoryOf(Sheet, Config.ScoreToWin);
      EXPECT_EQ(scores.Points, reached) << "after hand " << hand;
      EXPECT_EQ(scores.Ended, !G.GameInProgress());
    }
    EXPECT_FALSE(G.GameInProgress());
    const TScoreHistory scores = ScoreHistoryOf(Sheet, Config.ScoreToWin);
    EXPECT_EQ(scores.GameNumber, number);
    EXPECT_EQ(scores.ScoreToWin, Config.ScoreToWin);
    EXPECT_GT(scores.Points.size(), 3u);
  }
}

TEST_F(ScoreHistoryTest, ARestoredGameStartsAtTheScoresItCarries) {
  EXPECT_TRUE(ScoreHistoryOf(Sheet, 350).Points.empty()) << "no game yet";
  Config.LastGameNumber = 57;
  Config.DealSequential = true;
  NewGame(Game);
  // The game dealt again from its third hand with its scores, as a saved game
  // comes back when its sheet was not kept.
  G.ScoreNS = 120;
  G.ScoreEW = 85;
  G.HandsDealt = 2;
  StartHand(Game, [this](const TDealHooks& hooks) { Deal(G, Config, G.Eldest, hooks); });
  ASSERT_EQ(G.HandsDealt, 3);
  const TScoreHistory scores = ScoreHistoryOf(Sheet, 350);
  EXPECT_EQ(scores.Points, (std::vector<TScorePoint>{{2, 120, 85}}));
  EXPECT_FALSE(scores.Ended);
}

}  // namespace
