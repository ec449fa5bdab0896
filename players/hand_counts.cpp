/*
 * Turns a hand into counts in one pass, weighing cards on the way.
 */
#include "players/hand_counts.h"

int CardWeight(int rank) {
  switch (rank) {
    case kAce: return 12;
    case kTen: return 6;
    case kKing: return 4;
    case kQueen: return 1;
    case kJack: return 1;
    default: return 0;
  }
}

THandCounts CountHand(const THand& hand) {
  THandCounts n;
  for (const TCard& c : hand) {
    if (!c.Played && c.Rank == kAce) ++n.UnplayedAces;
    if (c.Suit < kClubs || c.Suit > kSpades) continue;
    const auto suit = static_cast<std::size_t>(c.Suit);
    n.Strength[suit] += CardWeight(c.Rank);
    // Strength is already added here, so a played card still weighs but no longer counts toward
    // Length or Copies.
    if (c.Played) continue;
    ++n.Length[suit];
    if (RankPower(c.Rank) <= 5) ++n.Copies[suit][THandCounts::RankIndex(c.Rank)];
  }
  return n;
}
