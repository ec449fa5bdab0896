/*
 * Lets the computer play South's card, with AutoSouth raised for that one card, then has the other
 * seats follow until the trick is full.
 */
#include "engine/auto_play.h"

#include "engine/trick_play.h"

void PlayNext(TGame& game) {
  TGameState& g = game.State;
  if (g.Phase != TPhase::SouthToPlay) return;
  g.Phase = TPhase::Playing;
  g.AutoSouth = true;
  ComputerCardTurn(game);
  g.AutoSouth = false;
  while (g.TrickCount <= 4) ComputerCardTurn(game);
  CompleteTrick(game);
}

void FinishAllTricks(TGame& game) {
  if (game.State.Phase != TPhase::SouthToPlay) return;
  game.State.FinishAll = true;
  PlayNext(game);
}
