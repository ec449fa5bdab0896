#include "engine/shuffle.h"

#include "rules/random.h"

void ShuffleA(TDeck& deck, uint32_t& seed) {
  TArray<bool, 1, 80> taken;
  taken.Fill(false);
  // The old position each new one takes; the cards move once at the end.
  TArray<uint8_t, 1, 80> from{};
  // Every draw is written to the position being filled, which moves on only
  // after a card not yet taken: the next draw overwrites a taken one. Whether
  // a draw is free is a coin toss a branch predictor cannot learn.
  const auto draw = [&](uint32_t state, int& pos) {
    const int x = DrawFromState(state, 80) + 1;
    const bool fresh = !taken[x];
    taken[x] = true;
    from[pos] = static_cast<uint8_t>(x);
    pos += static_cast<int>(fresh);
  };
  // The generator's next two states are computed side by side (two steps at
  // once are one step with the squared multiplier), so that each waits for
  // one multiplication, not two; the draws stay in order.
  constexpr uint32_t kTwoSteps = kRandomMultiplier * kRandomMultiplier;
  constexpr uint32_t kTwoStepsAdd = kRandomMultiplier + 1u;
  uint32_t state = seed;
  int pos = 1;
  for (;;) {
    const uint32_t first = state * kRandomMultiplier + 1u;
    const uint32_t second = state * kTwoSteps + kTwoStepsAdd;
    draw(first, pos);
    if (pos > 80) {
      state = first;
      break;
    }
    draw(second, pos);
    state = second;
    if (pos > 80) break;
  }
  seed = state;
  const TDeck old = deck;
  for (int p = 1; p <= 80; ++p) deck[p] = old[from[p]];
}

void ShuffleB(TDeck& deck, uint32_t& seed) {
  const TDeck old = deck;
  // Draws of 81..160 count as taken, so that one look-up answers "in range and
  // free": whether a draw lands above 80 is a coin toss that a branch
  // predictor cannot learn, and this keeps it out of the branches.
  TArray<bool, 1, 160> taken;
  for (int x = 1; x <= 160; ++x) taken[x] = x > 80;

  int draws = 0;
  int eleventh = 11;  // the draw that ends the attempt in any case
  // Takes one draw of the current pick; true when it picks position x.
  auto pick = [&](int drawn, int& x) {
    ++draws;
    if (draws == eleventh) [[unlikely]] {
      x = drawn > 80 ? drawn % 80 + 1 : drawn;
      if (!taken[x]) return true;
      eleventh = draws + 11;
      return false;
    }
    x = drawn;
    if (!taken[x]) return true;
    // A draw in 1..80 that is taken ends the attempt; the next one starts afresh.
    eleventh = drawn <= 80 ? draws + 11 : eleventh;
    return false;
  };

  // The generator's next two states are computed side by side (two steps at
  // once are one step with the squared multiplier); the draws stay in order.
  constexpr uint32_t kTwoSteps = kRandomMultiplier * kRandomMultiplier;
  constexpr uint32_t kTwoStepsAdd = kRandomMultiplier + 1u;
  uint32_t state = seed;
  for (int pos = 1; pos <= 80; ++pos) {
    draws = 0;
    eleventh = 11;
    int x;
    for (;;) {
      const uint32_t first = state * kRandomMultiplier + 1u;
      const uint32_t second = state * kTwoSteps + kTwoStepsAdd;
      if (pick(DrawFromState(first, 160) + 1, x)) {
        state = first;
        break;
      }
      state = second;
      if (pick(DrawFromState(second, 160) + 1, x)) break;
    }
    taken[x] = true;
    deck[pos] = old[x];
  }
  seed = state;
}
