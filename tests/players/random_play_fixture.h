#pragma once
// Seeded games for the tests of perfect play: a shuffled deal, a trump, and
// cards chosen at random, each passed through the legality routine, with the
// bookkeeping the legality routine and the position need.

#include <cstdint>
#include <random>

#include "rules/game_rules.h"
#include "rules/game_state.h"

struct TRandomTable {
  TGameState State;
  TGameRules Rules;
  std::mt19937 Rng;

  // Deals the cards of `seed` and starts play with a random trump and leader.
  explicit TRandomTable(uint32_t seed);
  // Plays the card for the seat due (legalized unless it leads).
  void Play(TCard card);
  // Plays a random legal card for the seat due.
  void PlayRandom();
  // Plays at random until `cardsLeft` cards are left in the hands.
  void PlayUntil(int cardsLeft);
  int CardsLeft() const;
};

// North-South's counters from the table's position to the end with perfect
// play, by trying every card (each kind once) at every turn (exact for any
// last trick's points).
int64_t ExhaustiveValue(TGameState& g, const TGameRules& rules);
