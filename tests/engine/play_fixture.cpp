/*
 * Puts a game at its first lead without bidding or a meld phase, then drives it on to the score
 * button. Both starters fill the hands first, from given codes or by a deal, and only then go
 * through PrepareAndStart, which writes the state the play begins from and calls StartPlay.
 */
#include "engine/play_fixture.h"

#include <gtest/gtest.h>

#include "engine/auto_play.h"
#include "engine/dealing.h"
#include "engine/fake_view_fixture.h"
#include "engine/trick_play.h"

void SteadyPersonalities(TConfigRec& config) {
  for (int i = 1; i <= 4; ++i) config.Personality.Randomness[i] = config.Personality.Sandbag[i] = 0;
}

namespace {

void PrepareAndStart(TGame& game, int trump, int bidder, int32_t contract) {
  TGameState& g = game.State;
  g.Phase = TPhase::MeldView;
  g.Trump = trump;
  g.Bidder = static_cast<TSeat>(bidder);
  g.Contract = contract;
  g.CurrentBid = contract;
  g.CountersNeeded = 20;
  g.BidLost = false;
  // Meld and signals are cleared for each seat so that nothing from an earlier hand of the same
  // game reaches this play.
  for (int seat = 1; seat <= 4; ++seat) {
    g.Meld[seat] = 0;
    g.Memory.Signals[seat] = TSignals{};
  }
  StartPlay(game);
}

}  // namespace

void StartPlayWith(TGame& game, const std::array<std::string, 4>& hands, int trump, int bidder,
                   int32_t contract) {
  for (int seat = 1; seat <= 4; ++seat) SetHand(game.State, seat, hands[static_cast<std::size_t>(seat - 1)]);
  PrepareAndStart(game, trump, bidder, contract);
}

void StartPlayDealt(TGame& game, int32_t gameNumber, int trump, int bidder, int32_t contract) {
  game.State.GameNumber = gameNumber;
  game.State.HandsDealt = 0;
  Deal(game.State, game.Config, NextSeat(bidder));
  PrepareAndStart(game, trump, bidder, contract);
}

int SouthSlotOf(const TGameState& g, const std::string& code) {
  TCard card;
  EXPECT_TRUE(ParseCardCode(code, card)) << code;
  for (int slot = 1; slot <= 20; ++slot) {
    const TCard& held = g.Hands[kSouth][slot];
    if (!held.Played && CardEquals(held, card)) return slot;
  }
  ADD_FAILURE() << "South does not hold " << code;
  // The failure is already recorded; 1 only keeps the caller's index within 1 to 20.
  return 1;
}

void PlayToScore(TGame& game) {
  // Twenty cards from South and a click after each of twenty tricks make about 40 steps, so 100
  // only stops a stuck table from looping forever.
  for (int step = 0; step < 100 && !game.Table.Visible(TControl::BScore); ++step) {
    if (game.State.WaitNextTrick()) {
      NextTrick(game);
    } else {
      ASSERT_TRUE(game.State.SouthToPlay()) << "the table waits for nothing";
      PlayNext(game);
    }
  }
  ASSERT_TRUE(game.Table.Visible(TControl::BScore));
}
