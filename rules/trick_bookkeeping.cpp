#include "rules/trick_bookkeeping.h"

#include "rules/exact_sum.h"

namespace trick_bookkeeping {

void RecomputeVoid(TGameState& g, int seat, int suit) {
  if (suit < kClubs || suit > kSpades) return;
  // Every slot, without an early exit: where the suit's last card sits is
  // unpredictable, a branch for it costs more than the scan.
  g.Memory.Void[seat][suit] = CountSuitIn(g.Hands[seat], suit) == 0;
}

}  // namespace trick_bookkeeping

void BeginFirstTrick(TGameState& g) {
  g.LastTrickValid = false;
  for (int seat = 1; seat <= 4; ++seat) {
    g.Counters[seat] = 0;
    // One pass over the hand for all four suits' voids.
    unsigned held = 0;  // bit s: an unplayed card of suit s
    for (const TCard& c : g.Hands[seat])
      held |= static_cast<unsigned>(!c.Played & (c.Suit >= kClubs) & (c.Suit <= kSpades)) << (c.Suit & 3);
    for (int suit = kClubs; suit <= kSpades; ++suit) {
      g.Memory.Void[seat][suit] = (held >> suit & 1u) == 0;
      g.Memory.TrumpedIn[seat][suit] = false;
    }
  }
  g.Memory.SuitTrumped.Fill(false);

  g.Leader = g.Bidder;
  g.NextToPlay = g.Bidder;
  g.WinningCard = EmptyCard();
  g.TrickNo = 1;
  g.History.Fill(EmptyCard());
  g.CardsPlayed = 0;
  g.CountersInTrick = 0;
  g.TrumpInTrick = false;
  g.TrickCount = 1;
}

void GatherTrick(TGameState& g, int32_t lastTrickCounters) {
  int64_t taken = int64_t{g.Counters[g.TrickWinner]} + g.CountersInTrick;
  if (g.TrickNo == 20) taken += lastTrickCounters;
  g.Counters[g.TrickWinner] = Saturate32(taken);
}

void BeginNextTrick(TGameState& g, bool again) {
  g.NextToPlay = g.TrickWinner;
  if (!again) {
    g.Leader = g.TrickWinner;
    ++g.TrickNo;
  }
  g.WinningCard = EmptyCard();
  g.CountersInTrick = 0;
  g.TrumpInTrick = false;
  g.TrickCount = 1;
  g.LastTrick = g.TrickBySeat;
  g.LastTrickValid = !again;
}
