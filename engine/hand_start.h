#pragma once
// How a game and each of its hands come to the table.
//
// A game starts from a number, new, selected or restored from the saved game
// with its scores, on a table cleared of the last game. Every hand, the first
// and each next one, then comes the same way: the hand's labels are cleared,
// the cards dealt, the dealer named, South's hand shown, and the bidding begins
// at once or waits on "Begin Bidding ...".

#include <functional>

#include "engine/dealing.h"
#include "engine/game.h"

// The table of a game about to begin: the scores as the state holds them, the
// hand's labels cleared, and nothing of a hand in progress left showing.
void ResetGameTable(TGame& game);

// Deals a hand with `deal` and brings it to the table.
void StartHand(TGame& game, const std::function<void(const TDealHooks&)>& deal);
