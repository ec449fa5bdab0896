#pragma once
// "Play Next" and "Finish All": the computer plays South's card, with South's
// own personality, and the trick is completed as if the human had played.
// "Finish All" does so in every later trick of the hand, still waiting for
// the click on the next-trick panel between tricks. Both work only while the
// table waits for South's card.

#include "engine/game.h"

void PlayNext(TGame& game);
void FinishAllTricks(TGame& game);
