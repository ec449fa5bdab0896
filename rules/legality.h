#pragma once
// The one legality routine, for the human's card and for every card played.
//
// A seat must beat the cards played so far if it can; it must follow the led
// suit if it can; if it cannot follow it must trump if it can; otherwise any
// card will do. With "Must Always Follow Trumps" a seat that cannot follow
// must trump even under a higher trump already played; with "Allow Ruff
// Against Higher Trump" it may then keep its trumps (also when trump was led
// and it cannot beat the winning trump).
//
// Legalize returns the card offered when it is legal, otherwise the card the
// rules require: the first card from slot 20 down that beats the trick
// (in a sorted hand the cheapest), else a card of the led suit or a trump.
// A lead is always legal; call it only for the second card on.

#include <bit>
#include <cstdint>

#include "rules/cards.h"
#include "rules/game_rules.h"
#include "rules/game_state.h"
#include "rules/hand_index.h"

// What the routine reads of the table besides the seat's hand: the trick so
// far and whether the seat holds the led suit and trump.
struct TTrickToFollow {
  int Trump = kNoSuit;
  int Led = kNoSuit;
  TCard Winning;
  bool VoidLed = false;
  bool VoidTrump = false;
};

TCard Legalize(const TGameState& g, const TGameRules& rules, int seat, const TCard& card);

// The parts of the routine, inline for the hand already indexed: play
// legalizes a card at every turn but the lead.
namespace legality {

// The card offered stands without a look at the rest of the hand: it
// follows, or trumps with the led suit void, and takes the trick; or the
// seat can neither follow nor trump.
inline bool StandsUnlooked(int trump, int led, const TCard& winning, bool voidLed, bool voidTrump,
                           const TCard& card) {
  const bool legal = (card.Suit == trump && voidLed) || card.Suit == led || (voidTrump && voidLed);
  return legal && (Beats(card, winning, trump) || (voidTrump && voidLed));
}

// The sets of unplayed slots the rules look at (bit s: slot s).
struct TSlotSets {
  uint32_t Trump = 0;
  uint32_t Led = 0;
  uint32_t Beating = 0;  // of the winning card's suit, of a higher rank
};

// The sets by a look at every slot of the hand.
TSlotSets ScanSlots(const THand& hand, int trump, int led, const TCard& winning);

// The card the rules require of the hand whose sets are given, for a card
// offered that does not stand unlooked.
inline TCard RequiredCard(int trump, int led, const TCard& winning, bool voidLed, bool voidTrump,
                          const TGameRules& rules, const THand& hand, const TCard& card,
                          const TSlotSets& sets) {
  const bool legal = (card.Suit == trump && voidLed) || card.Suit == led || (voidTrump && voidLed);
  const auto highest = [&](uint32_t set) { return hand[std::bit_width(set) - 1]; };
  // A card that takes the trick (any trump takes a trick nobody trumped);
  // a trump only when the seat cannot follow.
  const bool trumpMayTake = voidLed || led == trump;
  const bool trumpTakes = trump != kNoSuit && winning.Suit != trump;
  uint32_t takers = sets.Beating | (trumpTakes ? sets.Trump : 0);
  if (!trumpMayTake) takers &= ~sets.Trump;
  if (takers != 0) return highest(takers);  // in a sorted hand the cheapest
  if (legal) return card;
  // Otherwise a card of the led suit or, void in it, a trump; with "Allow
  // Ruff Against Higher Trump" never a trump.
  uint32_t required = sets.Led | (voidLed ? sets.Trump : 0);
  if (rules.AllowRuff) required &= ~sets.Trump;
  return required != 0 ? highest(required) : card;
}

}  // namespace legality

// The same, for a seat whose hand is already indexed (unchanged since).
[[gnu::always_inline]] inline TCard Legalize(const TGameState& g, const TGameRules& rules,
                                             const THandIndex& hand, int seat, const TCard& card) {
  const int trump = g.Trump;
  const int led = g.LedSuit;
  const bool voidLed = g.Memory.Void[seat][led];
  const bool voidTrump = g.Memory.Void[seat][trump];
  if (legality::StandsUnlooked(trump, led, g.WinningCard, voidLed, voidTrump, card)) return card;
  const legality::TSlotSets sets =
      hand.Regular() ? legality::TSlotSets{hand.SuitSlots(trump), hand.SuitSlots(led),
                                           hand.SlotsBeating(g.WinningCard.Suit, g.WinningCard.Rank)}
                     : legality::ScanSlots(hand.Hand(), trump, led, g.WinningCard);
  return legality::RequiredCard(trump, led, g.WinningCard, voidLed, voidTrump, rules, g.Hands[seat], card,
                                sets);
}

// The same, for a hand the table does not hold (a seat's possible holding).
TCard Legalize(const TTrickToFollow& trick, const TGameRules& rules, const THand& hand, const TCard& card);

// Whether the card offered is what the rules allow (the human's test).
inline bool IsLegalPlay(const TGameState& g, const TGameRules& rules, int seat, const TCard& card) {
  return CardEquals(Legalize(g, rules, seat, card), card);
}
