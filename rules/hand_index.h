#pragma once
// One seat's hand as sets of slots, built in one pass: the slots holding
// unplayed cards of each suit and of each rank, and the suits dealt (played
// or not). Every search of one card decision, the legality of the card and
// the slot it leaves are answered from the same index without scanning the
// hand again, as long as the hand does not change.
//
// Sets of slots, not loops that stop at a match: which slot matches is
// unpredictable, and a branch for it costs more than the whole index. Only
// cards of the four suits go into the sets; an unplayed slot holding any
// other suit makes the index irregular, and a caller that must see every
// card then scans the hand itself.

#include <bit>
#include <cstdint>

#include "rules/array1.h"
#include "rules/cards.h"

class THandIndex {
 public:
  explicit THandIndex(const THand& hand);

  const THand& Hand() const { return *hand_; }
  // The card in the slot has been played (its suit and rank unchanged).
  void MarkPlayed(int slot) {
    const uint32_t keep = ~(uint32_t{1} << slot);
    // The slot is in the sets of its own card's suit and rank only.
    const TCard& card = (*hand_)[slot];
    if (IsSuit(card.Suit)) suit_[card.Suit] &= keep;
    if (RankIndex(card.Rank) < 5) rank_[RankIndex(card.Rank)] &= keep;
    unplayed_ &= keep;
    irregular_ &= keep;
  }
  // Every unplayed slot holds a card of the four suits, so the sets describe the hand.
  bool Regular() const { return irregular_ == 0; }

  // Unplayed slots of the suit 0..3 (none for any other suit), whatever their rank.
  uint32_t SuitSlots(int suit) const { return IsSuit(suit) ? suit_[suit] : 0; }
  // Unplayed slots of the rank A, 10, K, Q or J (none for any other rank).
  uint32_t RankSlots(int rank) const { return RankIndex(rank) < 5 ? rank_[RankIndex(rank)] : 0; }
  // Unplayed slots of the suit whose rank beats the rank given.
  uint32_t SlotsBeating(int suit, int rank) const {
    uint32_t stronger = 0;
    for (int r = 0; r < RankIndex(rank); ++r) stronger |= rank_[r];
    return SuitSlots(suit) & stronger;
  }
  // Unplayed slots holding a card equal to the card of a suit 0..3 and rank A..J.
  uint32_t SlotsOf(const TCard& card) const { return SuitSlots(card.Suit) & RankSlots(card.Rank); }

  // An unplayed card of the suit and rank (A, 10, K, Q or J).
  bool Holds(int suit, int rank) const { return (SuitSlots(suit) & RankSlots(rank)) != 0; }
  int Length(int suit) const { return std::popcount(SuitSlots(suit)); }
  bool WasDealt(int suit) const { return IsSuit(suit) && (dealt_ >> suit & 1u) != 0; }
  // The card in the highest slot of the set, or no card.
  TCard Highest(uint32_t set) const { return set == 0 ? EmptyCard() : (*hand_)[std::bit_width(set) - 1]; }
  // The unplayed card in the highest slot, or no card.
  TCard HighestUnplayed() const { return Highest(unplayed_); }

 private:
  static bool IsSuit(int suit) { return suit >= kClubs && suit <= kSpades; }
  // A 0, 10 1, K 2, Q 3, J 4; any other rank 5.
  static int RankIndex(int rank) { return RankPower(rank) - 1; }

  const THand* hand_;
  // Bit s: slot s holds an unplayed card of the suit, of the rank index,
  // any unplayed card, an unplayed card of no suit 0..3.
  TArray<uint32_t, 0, 3> suit_{};
  TArray<uint32_t, 0, 4> rank_{};
  uint32_t unplayed_ = 0;
  uint32_t irregular_ = 0;
  unsigned dealt_ = 0;  // bit s: the seat was dealt a card of suit s
};
