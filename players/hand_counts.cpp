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
  // Which cards are Aces is a coin toss for a branch predictor: the played
  // flag and the rank are added, not branched on.
  for (const TCard& c : hand) {
    const int unplayed = static_cast<int>(!c.Played);
    n.UnplayedAces += unplayed & static_cast<int>(c.Rank == kAce);
    if (c.Suit < kClubs || c.Suit > kSpades) continue;
    const auto suit = static_cast<std::size_t>(c.Suit);
    n.Strength[suit] += CardWeight(c.Rank);
    n.Length[suit] += unplayed;
    if (RankPower(c.Rank) <= 5) n.Copies[suit][THandCounts::RankIndex(c.Rank)] += unplayed;
  }
  return n;
}
