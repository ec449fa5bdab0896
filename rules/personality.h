#pragma once
// The computer players' personality. The per-seat arrays are kept in the
// order North, East, West, South (element 1..4), not in seat-number order;
// PersonalityIndex maps a seat to its element.
//
// Randomness and Sandbag of a seat are chances of value / 33. Skills and
// aggressiveness are stored and edited but not consulted by the play.

#include <cstdint>

#include "rules/array1.h"

struct TPersonality {
  int32_t PlaySkill = 3;
  int32_t BidSkill = 3;
  TArray<int16_t, 1, 4> Aggressiveness{{6, 6, 6, 6}};
  TArray<int16_t, 1, 4> Randomness{{1, 1, 1, 1}};
  TArray<int16_t, 1, 4> Sandbag{{1, 1, 1, 1}};

  friend bool operator==(const TPersonality&, const TPersonality&) = default;
};

// Seat 1 West -> 3, 2 North -> 1, 3 East -> 2, 4 South -> 4.
inline int PersonalityIndex(int seat) {
  switch (seat) {
    case 1: return 3;
    case 2: return 1;
    case 3: return 2;
    default: return 4;
  }
}
