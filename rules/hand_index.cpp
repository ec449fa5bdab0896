#include "rules/hand_index.h"

THandIndex::THandIndex(const THand& hand) : hand_(&hand) {
  // Built in locals and stored once: the compiler then keeps them in registers.
  TArray<uint32_t, 0, 4> suits{};  // 4: of no suit 0..3
  TArray<uint32_t, 0, 5> ranks{};  // 5: of no rank A..J
  uint32_t unplayed = 0;
  unsigned dealt = 0;
  for (int slot = 1; slot <= 20; ++slot) {
    const TCard& c = hand[slot];
    const bool realSuit = IsSuit(c.Suit);
    dealt |= static_cast<unsigned>(realSuit) << (c.Suit & 3);
    const uint32_t bit = static_cast<uint32_t>(!c.Played) << slot;
    unplayed |= bit;
    suits[realSuit ? c.Suit : kNoSuit] |= bit;
    ranks[RankIndex(c.Rank)] |= bit;
  }
  for (int s = kClubs; s <= kSpades; ++s) suit_[s] = suits[s];
  for (int r = 0; r < 5; ++r) rank_[r] = ranks[r];
  unplayed_ = unplayed;
  irregular_ = suits[kNoSuit];
  dealt_ = dealt;
}
