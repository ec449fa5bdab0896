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

// The card offered stands without a look at the rest of the hand: it
// follows, or trumps with the led suit void, and takes the trick; or the
// seat can neither follow nor trump.
inline bool StandsUnlooked(int trump, int led, const TCard& winning, bool voidLed, bool voidTrump,
                           const TCard& card) {
  const bool legal = (card.Suit == trump && voidLed) || card.Suit == led || (voidTrump && voidLed);
  return legal && (Beats(card, winning, trump) || (voidTrump && voidLed));
}

TCard LegalizeLookingAtHand(const TGameState& g, const TGameRules& rules, const THandIndex& hand, int seat,
                            const TCard& card);
// The same, for a seat whose hand is already indexed (unchanged since).
// Inline: most cards of play stand as offered, and need no call to say so.
inline TCard Legalize(const TGameState& g, const TGameRules& rules, const THandIndex& hand, int seat,
                      const TCard& card) {
  const TTableMemory& memory = g.Memory;
  if (StandsUnlooked(g.Trump, g.LedSuit, g.WinningCard, memory.Void[seat][g.LedSuit],
                     memory.Void[seat][g.Trump], card))
    return card;
  return LegalizeLookingAtHand(g, rules, hand, seat, card);
}

// The same, for a hand the table does not hold (a seat's possible holding).
TCard Legalize(const TTrickToFollow& trick, const TGameRules& rules, const THand& hand, const TCard& card);

// Whether the card offered is what the rules allow (the human's test).
inline bool IsLegalPlay(const TGameState& g, const TGameRules& rules, int seat, const TCard& card) {
  return CardEquals(Legalize(g, rules, seat, card), card);
}
