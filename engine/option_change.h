#pragma once
// What a change of the options does to a game in progress. Display options
// take effect at once: South's row is drawn again, in the order now chosen
// ("Display Cards from Right to Left"), so every position shows the card a
// click on it plays. The options that give the hand's amounts their meaning
// (THandAmounts: bid style, minimum opening bid, counters required, points
// for the last trick) take effect with the next deal; the other rules are
// read where they are needed.

#include "engine/game.h"

// After the options dialog's OK.
void OptionsChanged(TGame& game);
