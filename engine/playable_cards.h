#pragma once
// Which of South's cards may be played now, by the one legality routine:
// none unless South is to play; every card held when South leads; otherwise
// exactly the cards the routine lets stand.

#include "engine/game.h"
#include "rules/array1.h"

// By hand slot 1..20; a played slot is never playable.
TArray<bool, 1, 20> PlayableSlots(const TGame& game);
