#include "rules/trick_bookkeeping.h"

#include <bit>
#include <cstring>

#include "rules/exact_sum.h"

namespace {

void RecomputeVoid(TGameState& g, int seat, int suit) {
  if (suit < kClubs || suit > kSpades) return;
  // Every slot, without an early exit: where the suit's last card sits is
  // unpredictable, a branch for it costs more than the scan.
  g.Memory.Void[seat][suit] = CountSuitIn(g.Hands[seat], suit) == 0;
}

void UpdateSignals(TGameState& g, int seat, const TCard& card) {
  TTableMemory& m = g.Memory;
  TSignals& signals = m.Signals[seat];
  const bool aceOrJack = card.Rank == kAce || card.Rank == kJack;
  if (aceOrJack && seat != g.TrickWinner && card.Suit != g.Trump && !m.SuitTrumped[card.Suit]) {
    signals = TSignals{card.Suit, signals.First};
  } else if ((g.TrickCount == 3 && card.Rank == kAce) || m.SuitTrumped[signals.First]) {
    signals = TSignals{signals.Second, kNoSuit};
  }
}

}  // namespace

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

int SlotLeftBy(const THandIndex& index, const TCard& card, uint32_t& suitSlots) {
  suitSlots = 0;
  uint32_t equal = 0;  // bit s: slot s holds an unplayed card equal to it
  if (index.Regular() && card.Suit >= kClubs && card.Suit <= kSpades && RankPower(card.Rank) <= 5) {
    suitSlots = index.SuitSlots(card.Suit);
    equal = index.SlotsOf(card);
  } else {
    const THand& hand = index.Hand();
    for (int slot = 1; slot <= 20; ++slot) {
      const TCard& c = hand[slot];
      const bool sameSuit = !c.Played & (c.Suit == card.Suit);
      suitSlots |= static_cast<uint32_t>(sameSuit) << slot;
      equal |= static_cast<uint32_t>(sameSuit & (c.Rank == card.Rank)) << slot;
    }
  }
  return equal == 0 ? 0 : std::countr_zero(equal);
}

TCard RecordPlayedCard(TGameState& g, int seat, int slot, uint32_t suitSlots) {
  // The card is read and written whole, sixteen bytes at once, not flag by
  // flag or field by field: a card copied member by member is four loads
  // and stores and the reads of it that follow wait for the single bytes.
  TCard& held = g.Hands[seat][slot];
  TCard played;
  std::memcpy(&played, &held, sizeof played);
  played.Played = true;
  played.PlayedBy = static_cast<uint8_t>(seat);
  std::memcpy(&held, &played, sizeof played);
  std::memcpy(&g.Trick[g.TrickCount], &played, sizeof played);
  std::memcpy(&g.TrickBySeat[seat], &played, sizeof played);
  ++g.CardsPlayed;
  std::memcpy(&g.History[g.CardsPlayed], &played, sizeof played);
  if (g.TrickCount == 1) g.LedSuit = static_cast<uint8_t>(played.Suit);

  if (suitSlots == ~uint32_t{0})
    RecomputeVoid(g, seat, played.Suit);
  else if (played.Suit >= kClubs && played.Suit <= kSpades)
    g.Memory.Void[seat][played.Suit] = (suitSlots & ~(uint32_t{1} << slot)) == 0;
  // The trick's winner so far is kept card by card (the legality of the
  // next card reads it too): a card takes the trick when it leads or beats
  // the winning card, which for cards played in turn is the trick's winner.
  if (g.TrickCount == 1 || Beats(played, g.WinningCard, g.Trump)) {
    std::memcpy(&g.WinningCard, &played, sizeof played);
    g.TrickWinner = played.PlayedBy;
  }

  if (played.Suit == g.Trump) {
    g.TrumpInTrick = true;
    if (g.LedSuit != g.Trump) {
      g.Memory.SuitTrumped[g.LedSuit] = true;
      g.Memory.TrumpedIn[seat][g.LedSuit] = true;
    }
  }
  if (IsCounter(played.Rank)) ++g.CountersInTrick;
  if (g.TrickCount > 1) UpdateSignals(g, seat, played);
  return played;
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
