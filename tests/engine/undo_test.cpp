#include "engine/undo.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/auto_play.h"
#include "engine/fake_view_fixture.h"
#include "engine/play_fixture.h"
#include "engine/scoring.h"
#include "engine/trick_play.h"

namespace {

const std::array<std::string, 4> kSplitSuits = {
    "AH AH TH TH KH KH QH QH JH JH AD AD TD TD KD KD QD QD JD JD",  // West
    "AS AS AS AS TS TS TS TS KS KS KS KS QS QS QS QS JS JS JS JS",  // North
    "AC AC TC TC KC KC QC QC JC JC AH AH TH TH KH KH QH QH JH JH",  // East
    "AC AC TC TC KC KC QC QC JC JC AD AD TD TD KD KD QD QD JD JD",  // South
};

class UndoTest : public GameTest {
 protected:
  UndoTest() { SteadyPersonalities(Config); }

  // Undo is refused with the text, and nothing changes.
  void ExpectRefused(const std::string& text) {
    const TGameState before = G;
    View.ClearRecord();
    View.MessageAnswers.push_back(TMsgResult::Ok);
    Undo(Game);
    ASSERT_EQ(View.Messages.size(), 1u);
    EXPECT_EQ(View.Messages[0].Text, text);
    EXPECT_EQ(View.Messages[0].Kind, TMsgKind::Information);
    EXPECT_EQ(View.Messages[0].Buttons, TMsgButtons::Ok);
    EXPECT_EQ(G.CardsPlayed, before.CardsPlayed);
    EXPECT_EQ(G.History, before.History);
    EXPECT_EQ(G.Hands, before.Hands);
    EXPECT_EQ(G.Counters, before.Counters);
    EXPECT_EQ(G.TrickNo, before.TrickNo);
    EXPECT_EQ(G.SouthToPlay(), before.SouthToPlay());
  }

  void ExpectVoidsFollowTheHands() {
    for (int seat = 1; seat <= 4; ++seat)
      for (int suit = 0; suit <= 3; ++suit)
        EXPECT_EQ(G.Memory.Void[seat][suit], CountSuit(G, seat, suit) == 0) << seat << " " << suit;
  }
};

TEST_F(UndoTest, RefusalsChangeNothing) {
  ExpectRefused("No game in progress.");
  StartPlayWith(Game, kSplitSuits, kSpades, kEast);
  ExpectRefused("Can't undo at the first trick.");
  HumanPlay(Game, SouthSlotOf(G, "QC"));
  ASSERT_TRUE(Game.Table.Visible(TControl::PNextTrick));
  ExpectRefused("Can't undo at this time.");
  NextTrick(Game);
  PlayToScore(Game);
  ExpectRefused("Can't undo at this time.");  // "Score ..." waits
  G.Phase = TPhase::NoGame;
  ExpectRefused("No game in progress.");
}

TEST_F(UndoTest, RefusedWhileNoCardIsAwaited) {
  // The bidding or the meld of the next hand: the last hand's history is
  // still there, but South is not to play a card.
  StartPlayWith(Game, kSplitSuits, kSpades, kEast);
  HumanPlay(Game, SouthSlotOf(G, "QC"));
  NextTrick(Game);
  G.Phase = TPhase::Bidding;
  ExpectRefused("Can't undo at this time.");
}

TEST_F(UndoTest, RefusedWhileTheNextHandIsBid) {
  // The last hand's history is still there while "Score ..." waits and
  // after the next deal; undo would otherwise replay it into the new hand.
  Config.ShowBeginBid = true;
  Config.ScoreToWin = 10000;
  // A hand whose last trick South led: the table's turn is left at South.
  for (int32_t number = 1; number <= 60; ++number) {
    Game.Table.Hide(TControl::BScore);
    StartPlayDealt(Game, number, kSpades, kWest);
    PlayToScore(Game);
    if (G.NextToPlay == kSouth) break;
  }
  ASSERT_EQ(G.NextToPlay, kSouth);
  ExpectRefused("Can't undo at this time.");
  ScoreHand(Game);
  ASSERT_TRUE(G.GameInProgress());
  ASSERT_TRUE(Game.Table.Visible(TControl::BBeginBid));
  const THand south = G.Hands[kSouth];
  ExpectRefused("Can't undo at this time.");
  EXPECT_EQ(G.Hands[kSouth], south);
  for (const TCard& c : G.Hands[kSouth]) EXPECT_FALSE(c.Played);
}

TEST_F(UndoTest, UndoInTheSecondTrickReplaysTheFirstFromTheBiddersLead) {
  StartPlayWith(Game, kSplitSuits, kSpades, kEast);
  const int slot = SouthSlotOf(G, "QC");
  HumanPlay(Game, slot);
  NextTrick(Game);
  // North led trick 2, East followed; South is third.
  ASSERT_EQ(G.CardsPlayed, 6);
  ASSERT_EQ(G.TrickCount, 3);
  Undo(Game);
  EXPECT_EQ(G.TrickNo, 1);
  EXPECT_EQ(G.Leader, kEast);
  EXPECT_EQ(G.CardsPlayed, 1);
  EXPECT_EQ(G.Trick[1].PlayedBy, kEast);  // the suit rotation has moved on: maybe another card
  EXPECT_TRUE(G.SouthToPlay());
  EXPECT_FALSE(G.LastTrickValid);
  EXPECT_FALSE(G.Hands[kSouth][slot].Played);
  EXPECT_TRUE(Game.Table.Visible(SouthControlForSlot(Game, slot)));
  EXPECT_EQ(G.Counters, (TArray<int32_t, 1, 4>{}));
  EXPECT_EQ(Game.Table.Text(TControl::LShowCountersNS), "0");
  ExpectVoidsFollowTheHands();
  ShowLastTrick(Game);
  EXPECT_FALSE(View.LastTricks.back().Valid);
  // The trick is played again.
  HumanPlay(Game, slot);
  EXPECT_EQ(G.CardsPlayed, 4);
  EXPECT_TRUE(G.WaitNextTrick());
}

// Over many dealt hands: whenever South is to lead from the third trick on,
// Undo takes back the trick South won and has it led again by the winner of
// the trick before, with that trick's counters only.
TEST_F(UndoTest, UndoWithSouthToLeadReplaysThePreviousTrickFromItsLeader) {
  int undos = 0;
  for (int32_t number = 1; number <= 40; ++number) {
    Game.Table.Hide(TControl::BScore);
    StartPlayDealt(Game, number, number % 4, number % 4 + 1);
    std::map<int, TSeat> winners;
    std::map<int, TArray<int32_t, 1, 4>> counters;
    bool undone = false;
    while (!Game.Table.Visible(TControl::BScore)) {
      if (G.WaitNextTrick()) {
        winners[G.TrickNo] = G.TrickWinner;
        counters[G.TrickNo] = G.Counters;
        NextTrick(Game);
        continue;
      }
      ASSERT_TRUE(G.SouthToPlay());
      if (!undone && G.TrickCount == 1 && G.TrickNo >= 3) {
        const int t = G.TrickNo;
        const TArray<TCard, 1, 80> history = G.History;
        Undo(Game);
        undone = true;
        ++undos;
        EXPECT_EQ(G.TrickNo, t - 1);
        EXPECT_EQ(G.Leader, winners[t - 2]) << "game " << number << " trick " << t;
        EXPECT_EQ(G.Counters, counters[t - 2]);
        EXPECT_FALSE(G.LastTrickValid);
        EXPECT_TRUE(G.SouthToPlay());
        int before = 0;
        for (int seat = G.Leader; seat != kSouth; seat = NextSeat(seat)) ++before;
        EXPECT_EQ(G.CardsPlayed, 4 * (t - 2) + before);
        for (int i = 1; i <= 4 * (t - 2); ++i) EXPECT_EQ(G.History[i], history[i]);
        ExpectVoidsFollowTheHands();
        continue;
      }
      PlayNext(Game);
    }
    int32_t total = 0;
    for (int seat = 1; seat <= 4; ++seat) total += G.Counters[seat];
    EXPECT_EQ(total, 50) << "game " << number;
    EXPECT_EQ(G.CardsPlayed, 80);
  }
  EXPECT_GT(undos, 5);
}

TEST_F(UndoTest, RepeatedUndoGoesBackOneTrickAtATime) {
  StartPlayDealt(Game, 31, kHearts, kSouth);
  for (int trick = 1; trick <= 5; ++trick) {
    PlayNext(Game);
    NextTrick(Game);
  }
  ASSERT_TRUE(G.SouthToPlay());
  const int trickNo = G.TrickNo;
  Undo(Game);
  EXPECT_EQ(G.TrickNo, trickNo - 1);
  Undo(Game);
  EXPECT_EQ(G.TrickNo, trickNo - 2);
  Undo(Game);
  EXPECT_EQ(G.TrickNo, trickNo - 3);
  ExpectVoidsFollowTheHands();
  PlayToScore(Game);
  EXPECT_EQ(G.CardsPlayed, 80);
}

}  // namespace
