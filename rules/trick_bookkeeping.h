#pragma once
// What playing the tricks does to the game state, for the engine's table and
// for a hand played out on a state alone (no table, no window): both call
// these, so a played-out hand is the table's hand card for card.
//
// The bidder leads the first trick; the counters start from nothing, each
// seat's voids follow its hand and no suit is marked trumped (the signals,
// the suit rotation and the bidder's trump lead carry over). A card played
// is marked in its slot, goes to the trick and the history, and the seat is
// void in its suit once it holds no more of it. A trump played to a side
// suit led marks the suit trumped and the seat as trumping it. A card that
// leads or beats the winning card takes the trick so far; Aces, Tens and
// Kings are its counters. From the second card on, an Ace or Jack of a side
// suit nobody has trumped that does not take the trick is the seat's signal
// (it keeps the last two); its first signal lapses once that suit is
// trumped, or when it plays an Ace third. The winner of a trick takes its
// counters, the winner of the twentieth also the last trick's, and leads
// the next trick.

#include <bit>
#include <cstdint>
#include <cstring>

#include "rules/cards.h"
#include "rules/game_state.h"
#include "rules/hand_index.h"

// The state of the first lead, by the bidder.
void BeginFirstTrick(TGameState& g);

// The slot of the seat's hand that a played card leaves: the first holding
// an equal unplayed card, 0 when none does. `suitSlots` is set to the
// unplayed slots of the card's suit, the card's own included. Inline, as
// the recording of the card is: play does both at every card.
[[gnu::always_inline]] inline int SlotLeftBy(const THandIndex& index, const TCard& card,
                                             uint32_t& suitSlots) {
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

namespace trick_bookkeeping {

// Whether the seat holds no more of the suit, from its whole hand.
void RecomputeVoid(TGameState& g, int seat, int suit);

inline void UpdateSignals(TGameState& g, int seat, const TCard& card) {
  TTableMemory& m = g.Memory;
  TSignals& signals = m.Signals[seat];
  const bool aceOrJack = card.Rank == kAce || card.Rank == kJack;
  if (aceOrJack && seat != g.TrickWinner && card.Suit != g.Trump && !m.SuitTrumped[card.Suit]) {
    signals = TSignals{card.Suit, signals.First};
  } else if ((g.TrickCount == 3 && card.Rank == kAce) || m.SuitTrumped[signals.First]) {
    signals = TSignals{signals.Second, kNoSuit};
  }
}

}  // namespace trick_bookkeeping

// The seat plays the card in `slot` of its hand to the trick, at position
// TrickCount; `suitSlots` holds the unplayed slots of the card's suit
// before it was played (all bits set: not known, the hand is counted).
// Returns the card as played. The caller moves the turn on.
[[gnu::always_inline]] inline TCard RecordPlayedCard(TGameState& g, int seat, int slot, uint32_t suitSlots) {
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
    trick_bookkeeping::RecomputeVoid(g, seat, played.Suit);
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
  if (g.TrickCount > 1) trick_bookkeeping::UpdateSignals(g, seat, played);
  return played;
}

// After the fourth card: the winner takes the trick's counters, and with
// the twentieth trick also `lastTrickCounters`.
void GatherTrick(TGameState& g, int32_t lastTrickCounters);

// The next trick, led by the last trick's winner; a trick taken back
// (`again`) is led again under its own number, with no last trick to show.
void BeginNextTrick(TGameState& g, bool again);
