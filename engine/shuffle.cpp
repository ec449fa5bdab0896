#include "engine/shuffle.h"

#include "engine/random.h"

void ShuffleA(TDeck& deck, uint32_t& seed) {
  const TDeck old = deck;
  TArray<bool, 1, 80> taken;
  taken.Fill(false);
  for (int pos = 1; pos <= 80; ++pos) {
    int x;
    do {
      x = Random(seed, 80) + 1;
    } while (taken[x]);
    taken[x] = true;
    deck[pos] = old[x];
  }
}

void ShuffleB(TDeck& deck, uint32_t& seed) {
  const TDeck old = deck;
  // Draws of 81..160 count as taken, so that one look-up answers "in range and
  // free": whether a draw lands above 80 is a coin toss that a branch
  // predictor cannot learn, and this keeps it out of the branches.
  TArray<bool, 1, 160> taken;
  for (int x = 1; x <= 160; ++x) taken[x] = x > 80;
  for (int pos = 1; pos <= 80; ++pos) {
    int x;
    int draws = 0;
    int eleventh = 11;  // the draw that ends the attempt in any case
    for (;;) {
      x = Random(seed, 160) + 1;
      ++draws;
      if (draws == eleventh) [[unlikely]] {
        if (x > 80) x = x % 80 + 1;
        if (!taken[x]) break;
        eleventh = draws + 11;
        continue;
      }
      if (!taken[x]) break;
      // A draw in 1..80 that is taken ends the attempt; the next one starts afresh.
      eleventh = x <= 80 ? draws + 11 : eleventh;
    }
    taken[x] = true;
    deck[pos] = old[x];
  }
}
