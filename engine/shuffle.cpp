#include "engine/shuffle.h"

#include "engine/random.h"

namespace {

template <class PickFn>
void Shuffle(TDeck& deck, PickFn pick) {
  const TDeck old = deck;
  TArray<bool, 1, 80> taken;
  taken.Fill(false);
  for (int pos = 1; pos <= 80; ++pos) {
    int x;
    do {
      x = pick();
    } while (taken[x]);
    taken[x] = true;
    deck[pos] = old[x];
  }
}

}  // namespace

void ShuffleA(TDeck& deck, uint32_t& seed) {
  Shuffle(deck, [&seed] { return Random(seed, 80) + 1; });
}

void ShuffleB(TDeck& deck, uint32_t& seed) {
  Shuffle(deck, [&seed] {
    int x = 0;
    for (int tries = 0; tries <= 10; ++tries) {
      x = Random(seed, 160) + 1;
      if (x <= 80) return x;
    }
    return (x % 80) + 1;
  });
}
