#include "engine/option_change.h"

#include "engine/meld_phase.h"

void OptionsChanged(TGame& game) {
  // Without a game the row shows nothing of a hand.
  if (!game.State.GameInProgress()) return;
  ShowHand(game);
}
