// South's playable cards are exactly those the human may play: through whole
// hands every card marked playable is taken when clicked and every other one
// is refused; nothing is playable unless South is to play.

#include "engine/playable_cards.h"

#include <gtest/gtest.h>

#include "engine/auto_play.h"
#include "engine/bidding.h"
#include "engine/fake_view_fixture.h"
#include "engine/hand_cycle.h"
#include "engine/meld_phase.h"
#include "engine/scoring.h"
#include "engine/trick_play.h"

namespace {

class PlayableCardsTest : public GameTest {
 protected:
  PlayableCardsTest() {
    Config.ConfirmPass = false;
    // Fixed functions answer the view's questions about trump and the exchange, so whole hands run
    // unattended.
    View.PickTrumpAnswerer = PickFirstOffered;
    View.ExchangeAnswerer = GiveFirstFour;
  }
};

TEST_F(PlayableCardsTest, MarkedCardsAreTheOnesTheTableTakes) {
  int taken = 0, refused = 0, leads = 0;
  for (bool allowRuff : {false, true}) {
    Config.AllowRuff = allowRuff;
    for (int32_t number : {901, 902, 903}) {
      G.RequestedGameNumber = number;
      NewGame(Game);
      for (int step = 0; step < 4000 && G.GameInProgress(); ++step) {
        TTableModel& t = Game.Table;
        // Taken once, before any click: the refused tries below must leave the table unchanged for
        // these marks to hold until the chosen card is played.
        const TArray<bool, 1, 20> playable = PlayableSlots(Game);
        if (!G.SouthToPlay()) {
          for (bool p : playable) ASSERT_FALSE(p) << PhaseName(G.Phase);
        }
        if (t.Visible(TControl::GBDoBid)) {
          TypeBid(Game, std::nullopt);
          BidOK(Game);
        } else if (t.Visible(TControl::BPickTrump)) {
          PickTrump(Game);
        } else if (t.Visible(TControl::BPlay)) {
          StartPlay(Game);
        } else if (G.WaitNextTrick()) {
          NextTrick(Game);
        } else if (t.Visible(TControl::BScore)) {
          ScoreHand(Game);
        } else if (G.SouthToPlay()) {
          if (G.TrickCount == 1) ++leads;
          // Try every card: a refused one leaves the table as it was.
          int chosen = 0;
          for (int slot = 1; slot <= 20; ++slot) {
            if (G.Hands[kSouth][slot].Played) {
              EXPECT_FALSE(playable[slot]);
              continue;
            }
            if (playable[slot]) {
              // Odd steps keep the first playable slot and even steps end on the last: with 3, 7
              // and 12 playable, slot 3 or slot 12 is played, which varies the hands.
              if (chosen == 0 || step % 2 == 0) chosen = slot;
              continue;
            }
            // One answer is queued for each click that should be refused; the check for an empty
            // queue at the end shows that none was left unused.
            View.NotLegalAnswers.push_back(TNotLegalOut{false});
            const int32_t before = G.CardsPlayed;
            HumanPlay(Game, slot);
            EXPECT_EQ(G.CardsPlayed, before) << "an unmarked card was taken";
            EXPECT_TRUE(G.SouthToPlay());
            ++refused;
          }
          ASSERT_NE(chosen, 0) << "South holds no playable card";
          const int32_t before = G.CardsPlayed;
          HumanPlay(Game, chosen);
          // Greater rather than exactly one more, since no branch of this loop plays for the other
          // seats: their cards follow inside calls such as this one.
          EXPECT_GT(G.CardsPlayed, before) << "a marked card was refused";
          ++taken;
        } else {
          FAIL() << "the table waits for nothing in phase " << PhaseName(G.Phase);
        }
      }
    }
  }
  // These floors keep the test from passing on hands that hardly reached a play, a refusal or a
  // lead.
  EXPECT_GT(taken, 100);
  EXPECT_GT(refused, 100);
  EXPECT_GT(leads, 10);
  EXPECT_TRUE(View.NotLegalAnswers.empty());
}

}  // namespace
