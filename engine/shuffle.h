#pragma once
// The two shuffles of the deal. Both build the new deck position by position,
// 1 to 80, each time picking a not yet taken position x of the old deck:
//
//   ShuffleA: x := Random(80) + 1, drawn again while x is taken.
//   ShuffleB: an attempt draws x := Random(160) + 1 up to 11 times, stopping at
//             the first x in 1..80; an x still above 80 becomes (x mod 80) + 1.
//             If that x is taken, the attempt starts again from its first draw.

#include <cstdint>

#include "rules/cards.h"

void ShuffleA(TDeck& deck, uint32_t& seed);
void ShuffleB(TDeck& deck, uint32_t& seed);
