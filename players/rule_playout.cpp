#include "players/rule_playout.h"

#include <array>

#include "players/card_play.h"
#include "rules/hand_index.h"
#include "rules/legality.h"
#include "rules/table_memory.h"
#include "rules/trick_bookkeeping.h"

namespace {

// The four hands indexed once; each index follows its hand card by card.
struct TIndexedHands {
  explicit TIndexedHands(const TGameState& g)
      : seats{THandIndex(g.Hands[1]), THandIndex(g.Hands[2]), THandIndex(g.Hands[3]),
              THandIndex(g.Hands[4])} {}
  THandIndex& operator[](int seat) { return seats[static_cast<std::size_t>(seat - 1)]; }
  std::array<THandIndex, 4> seats;
};

// The seat due plays its card, as a computer seat of the table does.
void PlayTurn(TGameState& g, const TGameRules& rules, THandIndex& hand) {
  const int seat = g.NextToPlay;
  g.Trick[g.TrickCount] = EmptyCard();
  TMemoryUpdate update = NoUpdate(g.Memory);
  TCard card = ComputerCard(g, rules.Personality, hand, seat, g.TrickCount, update);
  ApplyUpdate(g.Memory, update);
  if (g.TrickCount > 1) card = Legalize(g, rules, hand, seat, card);
  uint32_t suitSlots = 0;
  const int slot = SlotLeftBy(hand, card, suitSlots);
  // Never 0 for a hand of twenty cards: every legal card comes from the
  // hand. The table passes the turn on regardless, and so does this.
  if (slot != 0) {
    RecordPlayedCard(g, seat, slot, suitSlots);
    hand.MarkPlayed(slot);
  }
  ++g.TrickCount;
  g.NextToPlay = NextSeat(seat);
}

}  // namespace

int32_t LastTrickCounters(const TGameRules& rules) {
  return rules.BidByTens ? rules.LastTrickPoints / 10 : rules.LastTrickPoints;
}

TPlayOutResult PlayOutFromFirstLead(TGameState& g, const TGameRules& rules) {
  BeginFirstTrick(g);
  return PlayOut(g, rules);
}

TPlayOutResult PlayOut(TGameState& g, const TGameRules& rules) {
  TPlayOutResult result;
  TIndexedHands hands(g);
  const int32_t lastTrick = LastTrickCounters(rules);
  for (;;) {
    if (g.TrickCount > 4) {
      if (g.TrickNo >= 20) break;
      BeginNextTrick(g, /*again=*/false);
    }
    while (g.TrickCount <= 4) PlayTurn(g, rules, hands[g.NextToPlay]);
    GatherTrick(g, g.TrickNo == 20 ? lastTrick : 0);
    ++result.Tricks[g.TrickWinner];
    if (g.TrickNo == 20) result.LastTrickWinner = g.TrickWinner;
  }
  result.Counters = g.Counters;
  return result;
}
