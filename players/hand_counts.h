#pragma once
// What the bidding rules ask of one hand, counted in a single pass: the
// unplayed copies of each of the twenty cards, the unplayed cards of each
// suit, the weight of each suit and the unplayed Aces. A bid decision asks
// the same questions of the same hand many times (every suit's length, runs
// and weight for every comparison of trumps), so it counts once and derives.

#include <array>

#include "rules/cards.h"

struct THandCounts {
  // Unplayed copies, by suit 0..3 and rank power - 1 (A 0, 10 1, K 2, Q 3, J 4).
  std::array<std::array<int, 5>, 4> Copies{};
  // Unplayed cards of each suit; suit 4 ("none yet") has none.
  std::array<int, 5> Length{};
  // Weight of every card of the suit (A 12, 10 6, K 4, Q 1, J 1), played or
  // not; suit 4 weighs nothing.
  std::array<int, 5> Strength{};
  int UnplayedAces = 0;

  int Held(int suit, TRank rank) const { return Copies[static_cast<std::size_t>(suit)][RankIndex(rank)]; }
  static std::size_t RankIndex(TRank rank) { return static_cast<std::size_t>(RankPower(rank) - 1); }
};

// The weight of a card in SuitStrength.
int CardWeight(int rank);

THandCounts CountHand(const THand& hand);
