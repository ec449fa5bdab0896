#pragma once
// How the computer players look for a card in a hand.
//
// Every search runs from slot 20 down to slot 1 and takes the first unplayed
// card that matches, so in a sorted hand it finds the lowest matching rank.
// A card class names the ranks a search accepts. Where a search may take any
// suit, the suit comes from the table's rotating suit order, which only ever
// turns and carries over from trick to trick, hand to hand and game to game.
// "No card" is a card of suit 4.

#include <bit>
#include <cstdint>

#include "rules/array1.h"
#include "rules/cards.h"
#include "rules/game_state.h"

enum TCardClass : int {
  kClassAce = 0,      // Ace
  kClassTenKing = 1,  // Ten or King
  kClassQueen = 2,    // Queen
  kClassLow = 3,      // Queen or Jack
  kClassAny = 4,      // any rank
  kClassAceTen = 5,   // Ace or Ten
};

bool RankInClass(int rank, int cardClass);
inline bool IsNoCard(const TCard& c) { return c.Suit == kNoSuit; }

// One seat's hand, indexed in one pass for the searches of play: the sets
// of slots holding unplayed cards of each suit and of each rank, and the
// suits dealt (played or not). Answers every search of one decision without
// scanning the hand again, as long as the hand does not change. Sets of
// slots, not loops that stop at a match: which slot matches is
// unpredictable, and a branch for it costs more than the whole index.
class THandIndex {
 public:
  explicit THandIndex(const THand& hand);
  // What FindCard would return for a suit 0..3; no card for any other suit.
  TCard Find(int suit, int cardClass) const;
  // An unplayed card of the suit and rank (A, 10, K, Q or J).
  bool Holds(int suit, int rank) const { return IsSuit(suit) && (suit_[suit] & rank_[RankIndex(rank)]) != 0; }
  int Length(int suit) const { return IsSuit(suit) ? std::popcount(suit_[suit]) : 0; }
  bool WasDealt(int suit) const { return IsSuit(suit) && (dealt_ >> suit & 1u) != 0; }
  // The unplayed card in the highest slot, or no card.
  TCard HighestUnplayed() const { return Highest(unplayed_); }

 private:
  static bool IsSuit(int suit) { return suit >= kClubs && suit <= kSpades; }
  // A 0, 10 1, K 2, Q 3, J 4; any other rank 5.
  static int RankIndex(int rank) { return RankPower(rank) - 1; }
  TCard Highest(uint32_t slots) const { return slots == 0 ? EmptyCard() : hand_[std::bit_width(slots) - 1]; }

  const THand& hand_;
  // Bit s: slot s holds an unplayed card of the suit (4: of no real suit) or
  // of the rank index, or any unplayed card.
  TArray<uint32_t, 0, 4> suit_{};
  TArray<uint32_t, 0, 5> rank_{};
  TArray<uint32_t, 0, 5> class_{};  // by card class
  uint32_t unplayed_ = 0;
  unsigned dealt_ = 0;  // bit s: the seat was dealt a card of suit s
};

// Each search comes in two forms: of a seat's hand, and of a hand already
// indexed (the seat's, unchanged since).

// Turns the suit order one place to the right until its first suit is one the
// seat was dealt (held in any of its twenty slots, played or not); five turns
// at most. Returns the first suit.
TSuit RotateSuit(TGameState& g, int seat);
TSuit RotateSuit(TGameState& g, const THandIndex& hand);
// The lowest card of the suit whose rank is in the class; suit 4 takes a suit
// from the rotation, avoiding trump unless five turns give nothing else.
TCard FindCard(TGameState& g, int seat, int suit, int cardClass);
TCard FindCard(TGameState& g, const THandIndex& hand, int suit, int cardClass);
// A card of a rotating suit, else the unplayed card in the highest slot.
TCard AnyCard(TGameState& g, int seat);
TCard AnyCard(TGameState& g, const THandIndex& hand);
// The non-trump suit with most unplayed cards (ties to the lower code); 4 when
// the seat holds only trump.
TSuit LongestSuit(const TGameState& g, int seat);
TSuit LongestSuit(const TGameState& g, const THandIndex& hand);
// The seat holds an unplayed Ace of a non-trump suit that nobody has trumped.
bool HasLeadableAce(const TGameState& g, int seat);
bool HasLeadableAce(const TGameState& g, const THandIndex& hand);
