#pragma once
// How the computer players look for a card in a hand.
//
// Every search runs from slot 20 down to slot 1 and takes the first unplayed
// card that matches, so in a sorted hand it finds the lowest matching rank.
// A card class names the ranks a search accepts. Where a search may take any
// suit, the suit comes from the table's rotating suit order, which only ever
// turns and carries over from trick to trick, hand to hand and game to game.
// The searches turn the decision's own copy of it; the table's turns when
// the card is played. "No card" is a card of suit 4.

#include "rules/cards.h"
#include "rules/game_state.h"
#include "rules/hand_index.h"

enum TCardClass : int {
  kClassAce = 0,      // Ace
  kClassTenKing = 1,  // Ten or King
  kClassQueen = 2,    // Queen
  kClassLow = 3,      // Queen or Jack
  kClassAny = 4,      // any rank
  kClassAceTen = 5,   // Ace or Ten
};

// Bit r set: rank r is in the class.
constexpr uint16_t RankBit(int rank) { return static_cast<uint16_t>(1u << rank); }
inline constexpr uint16_t kClassRanks[6] = {
    RankBit(kAce),                                                                      // kClassAce
    RankBit(kTen) | RankBit(kKing),                                                     // kClassTenKing
    RankBit(kQueen),                                                                    // kClassQueen
    RankBit(kQueen) | RankBit(kJack),                                                   // kClassLow
    RankBit(kAce) | RankBit(kTen) | RankBit(kKing) | RankBit(kQueen) | RankBit(kJack),  // kClassAny
    RankBit(kAce) | RankBit(kTen),                                                      // kClassAceTen
};
constexpr uint16_t ClassRanks(int cardClass) {
  return cardClass >= 0 && cardClass <= 5 ? kClassRanks[cardClass] : 0;
}

bool RankInClass(int rank, int cardClass);
inline bool IsNoCard(const TCard& c) { return c.Suit == kNoSuit; }

// What FindCard would return for a suit 0..3; no card for any other suit.
// Always inline, as every search is: the class is nearly always a constant,
// and the ranks it names then fold away (as a call, a search costs several
// times the handful of instructions it needs).
[[gnu::always_inline]] inline TCard FindIn(const THandIndex& hand, int suit, int cardClass) {
  const uint16_t ranks = ClassRanks(cardClass);
  // Every rank is looked at, masked rather than branched on: where the
  // class is not known in advance it changes call by call.
  const auto slotsIf = [&](TRank rank) { return hand.RankSlots(rank) & (0u - (ranks >> rank & 1u)); };
  const uint32_t slots = slotsIf(kAce) | slotsIf(kTen) | slotsIf(kKing) | slotsIf(kQueen) | slotsIf(kJack);
  return hand.Highest(hand.SuitSlots(suit) & slots);
}

// Turns the suit order one place to the right.
void TurnRotationRight(TSuitRotation& rotation);

// Each search comes in two forms: of a seat's hand, and of a hand already
// indexed (the seat's, unchanged since).

// Turns the suit order one place to the right until its first suit is one the
// seat was dealt (held in any of its twenty slots, played or not); five turns
// at most. Returns the first suit.
TSuit RotateSuit(const TGameState& g, TSuitRotation& rotation, int seat);
TSuit RotateSuit(TSuitRotation& rotation, const THandIndex& hand);
// The suit a search of any suit takes: the rotation turned as RotateSuit
// does, again while it gives trump, five times at most.
TSuit RotatingSuit(const TGameState& g, TSuitRotation& rotation, const THandIndex& hand);
// The lowest card of the suit whose rank is in the class; suit 4 takes a suit
// from the rotation, avoiding trump unless five turns give nothing else.
TCard FindCard(const TGameState& g, TSuitRotation& rotation, int seat, int suit, int cardClass);
// Always inline: a decision makes many searches, nearly all of a suit it
// names, each only a few instructions once the class folds away.
[[gnu::always_inline]] inline TCard FindCard(const TGameState& g, TSuitRotation& rotation,
                                             const THandIndex& hand, int suit, int cardClass) {
  if (suit == kNoSuit) suit = RotatingSuit(g, rotation, hand);
  return FindIn(hand, suit, cardClass);
}
// A card of a rotating suit, else the unplayed card in the highest slot.
TCard AnyCard(const TGameState& g, TSuitRotation& rotation, int seat);
TCard AnyCard(const TGameState& g, TSuitRotation& rotation, const THandIndex& hand);
// The non-trump suit with most unplayed cards (ties to the lower code); 4 when
// the seat holds only trump.
TSuit LongestSuit(const TGameState& g, int seat);
TSuit LongestSuit(const TGameState& g, const THandIndex& hand);
// The seat holds an unplayed Ace of a non-trump suit that nobody has trumped.
bool HasLeadableAce(const TGameState& g, int seat);
bool HasLeadableAce(const TGameState& g, const THandIndex& hand);
